/*
 * Waits for a trigger relay to report bodies: the first to enter swaps the sprite and plays a
 * sound, and one leaving fires a pooled explosion and ends the mine. Awake subscribes both
 * handlers, while Init puts the mine back to unpressed.
 */
#include "combat/structures/LandMine.h"

#include "combat/audio/AudioManager.h"
#include "combat/projectiles/PlayerExplosion.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/units/OnTriggerEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/RangedWeaponStats.h"

void LandMine::Awake() {
  Structure::Awake();
  m_OnTriggerEvent = gameObject()->GetComponentInChildren<::OnTriggerEvent>(true);
  m_Body = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (::OnTriggerEvent* relay = m_OnTriggerEvent.get()) {
    relay->AddTriggerEnterListener(this, &LandMine::OnBodyEnterd);
    relay->AddTriggerExitListener(this, &LandMine::OnBodyExited);
  }
}

// m_OriginSprite is null until the first press, so a mine never stepped on keeps the sprite it
// has.
void LandMine::Init() {
  Structure::Init();
  m_Pressed = false;
  if (m_OriginSprite)
    if (engine::SpriteRenderer* body = m_Body.get()) body->SetSprite(m_OriginSprite);
}

void LandMine::OnBodyEnterd(engine::Collider2D&) {
  if (IsDead) return;
  // Pressed already: a second body on it changes nothing.
  if (m_Pressed) return;
  // The flag also protects m_OriginSprite: a second pass would store the pressed sprite as the
  // original, and Init would then put that one back.
  m_Pressed = true;
  engine::SpriteRenderer* body = m_Body.get();
  if (!PressedSounds.empty())
    if (AudioManager* audio = AudioManager::Instance()) {
      const engine::Vector3 at = transform()->position();
      // The wide pitch spread is the mine's own.
      audio->Play(ExtensionsStatic::GetRandomElementList(PressedSounds), {at.x, at.y}, -0.05f, 2.0f, false);
    }
  if (body) {
    m_OriginSprite = body->sprite();
    body->SetSprite(PressedSprite);
  }
}

void LandMine::OnBodyExited(engine::Collider2D&) {
  if (IsDead) return;
  if (ProjectilesPool* pool = ProjectilesPool::Instance())
    if (PlayerExplosion* explosion = pool->DequeueExplosion()) {
      engine::Transform* t = explosion->transform();
      const engine::Vector3 at = transform()->position();
      // Only x and y are taken from the mine; the explosion keeps its own z.
      t->SetPosition({at.x, at.y, t->position().z});
      explosion->SetDamage(WeaponsStats->damage, 1.0f, 0.0f, 0.0f, std::nullopt, false, nullptr);
      explosion->SetArea(m_Area);
      explosion->PlayBang();
    }
  Die({0.0f, 0.0f}, false);
}

void RegisterLandMineTypes() {
  ARENA_REGISTER_TYPE(LandMine, ARENA_BASE(Structure), ARENA_FIELD(PressedSprite), ARENA_FIELD(PressedSounds));
}
