/*
 * Moves and turns a weapon's picture with tweens and plays a random shot sound. Init stores the
 * sprite's transform that both animation helpers act on, so it has to run before them;
 * WeaponBase::Awake calls it once weaponSprite has been looked up.
 */
#include "combat/weapons/WeaponShootingBehavior.h"

#include "combat/audio/AudioManager.h"
#include "combat/weapons/WeaponBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "run_model/stats/ExtensionsStatic.h"

// A null weapon or a missing sprite clears the transform, and the helpers then work without a
// picture.
void WeaponShootingBehavior::Init(WeaponBase* weapon) {
  engine::SpriteRenderer* sprite = weapon ? weapon->weaponSprite.get() : nullptr;
  m_SpriteTrans = sprite ? sprite->transform() : nullptr;
}

void WeaponShootingBehavior::DoMoveAnimation(engine::Vector2 end, float duration, std::function<void()> call,
                                             engine::Ease ease) {
  m_EndPos = end;
  engine::Transform* sprite = m_SpriteTrans.get();
  if (!sprite) {
    // No picture to move: the motion's steps still follow one another.
    if (call) call();
    return;
  }
  // The tween ends at z 0, so a local depth set on the picture does not survive the move.
  engine::Tween tween = engine::DOLocalMove(*sprite, {end.x, end.y, 0.0f}, duration).SetEase(ease);
  if (call) tween.OnComplete(std::move(call));
}

void WeaponShootingBehavior::DoRotationAnimation(engine::Vector3 end, float duration, engine::Ease ease) {
  // Recorded even when there is no picture to turn.
  m_EndAngle = {0.0f, 0.0f, end.z};
  if (engine::Transform* sprite = m_SpriteTrans.get())
    engine::DOLocalRotate(*sprite, m_EndAngle, duration, engine::RotateMode::Fast).SetEase(ease);
}

void WeaponShootingBehavior::PlayShootingSound(const std::vector<std::string>& sounds) {
  // An empty list means a silent weapon; the random pick below needs at least one element.
  if (sounds.empty()) return;
  const std::string& path = ExtensionsStatic::GetRandomElementList(sounds);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play2D(engine::AudioClip::Load(path), -0.05f, 0.2f, false);
}

void RegisterWeaponShootingBehaviorTypes() { ARENA_REGISTER_TYPE(WeaponShootingBehavior); }
