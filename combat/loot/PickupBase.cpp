/*
 * Runs a dropped pickup's life as one step per update: it flies towards PushBackDestination,
 * rests, then moves to its attractor or to a fixed point. Collecting it notifies the listeners,
 * applies the heal and sound of its kind, and hides it. InitData must run before a pooled pickup
 * is used again, because m_Collected makes both OnUpdate and Pickup return at once.
 */
#include "combat/loot/PickupBase.h"

#include <algorithm>

#include "combat/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {

// Shared by all pickups, so a missing clip list is reported once rather than at each collection.
bool reportedNoGoldClips = false;
bool reportedNoFruitClips = false;

// A random clip of `clips`; none (logged once per kind) when the list is empty.
PickupBase::Clip Pick(const std::vector<PickupBase::Clip>& clips, bool& reported, const char* field) {
  if (clips.empty()) {
    if (!reported) engine::Log::Warning(std::string("PickupBase: ") + field + " is empty; the pickup plays no sound");
    reported = true;
    return nullptr;
  }
  return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

// Quietly skips the null clip that Pick returns for an empty list, and does nothing when there is
// no mixer.
void Play(PickupBase::Clip clip, float pitch_rand) {
  if (!clip) return;
  if (AudioManager* mixer = AudioManager::Instance()) mixer->Play2D(std::move(clip), 0.0f, pitch_rand, false);
}

}  // namespace

void PickupBase::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!BodyCollider) BodyCollider = gameObject()->GetComponentInChildren<engine::Collider2D>(true);
}

// Leaves PushBackDestination, PickupType, the sprite and the collider as they are, so whoever
// reuses the pickup has to set the first three. The collider is switched on when the rest ends.
void PickupBase::InitData() {
  AttractedBy = nullptr;
  m_CurrentSpeed = 500.0f;
  Value = 1;
  Boosted = 1;
  AttractePos = NoAttractePos;
  PushBack = true;
  m_IdleTimeAfterPushedBack = 10.0f;
  m_Collected = false;
}

void PickupBase::MoveTowards(const engine::Vector3& target) {
  engine::Transform* self = transform();
  self->SetPosition(engine::Vector3::MoveTowards(self->position(), target, engine::Time::deltaTime() * m_CurrentSpeed));
}

void PickupBase::OnUpdate() {
  if (m_Collected) return;
  engine::Transform* self = transform();
  const float dt = engine::Time::deltaTime();
  // The limit is 20 units, squared. Lerp covers a share of the remaining distance, so without a
  // limit the flight would tail off very slowly.
  if (PushBack && (self->position() - PushBackDestination).sqrMagnitude() > 400.0f) {
    self->SetPosition(
        engine::Vector3::Lerp(self->position(), PushBackDestination, std::min(1.0f, dt * m_PushBackSpeed)));
    return;
  }
  // The rest is counted in sixtieths of a second: 10 lasts about 0.17 s.
  if (m_IdleTimeAfterPushedBack > 0.0f) {
    // Once cleared, a pickup pulled more than 20 units from its landing point is not dragged back
    // to it.
    PushBack = false;
    m_IdleTimeAfterPushedBack -= dt * 60.0f;
    // Touchable only once the rest is over: switched on as the rest begins,
    // a pickup landing under the player would be taken while still resting.
    if (m_IdleTimeAfterPushedBack <= 0.0f && BodyCollider && !BodyCollider->enabled()) BodyCollider->SetEnabled(true);
    return;
  }
  // An attractor takes precedence over AttractePos. This branch has no arrival test, so collection
  // has to come from a call to Pickup.
  if (engine::Transform* target = AttractedBy.get()) {
    MoveTowards(target->position());
    m_CurrentSpeed += 20.0f;
    return;
  }
  if (AttractePos != NoAttractePos) {
    MoveTowards(AttractePos);
    // Arrival means closer than 30 units, compared as squares.
    if ((self->position() - AttractePos).sqrMagnitude() < 900.0f) {
      Pickup();
      return;
    }
    m_CurrentSpeed += 20.0f;
  }
}

void PickupBase::Pickup() {
  // A collected pickup waits in its pool: a late report of an area must not
  // count or queue it again.
  if (m_Collected) return;
  // Set before the listeners run, so a listener that calls Pickup again gets nowhere. They also
  // run before Disable, while the sprite is still set.
  m_Collected = true;
  if (OnPickup.HasSubscriptions()) OnPickup.Invoke(this);
  switch (PickupType) {
    case ::PickupType::Gold: Play(Pick(GoldPickClip, reportedNoGoldClips, "GoldPickClip"), 0.2f); break;
    case ::PickupType::Food:
      PickupEffect(3);
      Play(Pick(FruitPickClips, reportedNoFruitClips, "FruitPickClips"), 0.0f);
      break;
    case ::PickupType::Box:
      PickupEffect(3);
      Play(BoxPickClip, 0.0f);
      break;
    case ::PickupType::LegendaryBox:
      PickupEffect(100);
      Play(BoxPickClip, 0.0f);
      break;
    // Other kinds have no sound or heal, but are still announced and disabled.
    default: break;
  }
  Disable();
}

// The bonus may be negative, yet at least 1 is healed: 3 with a bonus of -5 gives 1.
void PickupBase::PickupEffect(int value) {
  const int bonus = ExtensionsStatic::GetEffect<int>(RunData::Effects, "consumable_heal");
  EventHelper::DispatchOnHealingEffect(std::max(1, value + bonus));
}

// Called directly, it retires the pickup without event, heal or sound.
void PickupBase::Disable() {
  m_Collected = true;
  if (BodyCollider) BodyCollider->SetEnabled(false);
  if (spriteRenderer) spriteRenderer->SetSprite(nullptr);
}

void RegisterPickupBaseTypes() {
  ARENA_REGISTER_TYPE(PickupBase, ARENA_FIELD(BoxPickClip), ARENA_FIELD(FruitPickClips), ARENA_FIELD(GoldPickClip),
                      ARENA_FIELD(spriteRenderer), ARENA_FIELD(BodyCollider), ARENA_FIELD(ToBeProcessedAtEndOfWave),
                      ARENA_FIELD(PushBack), ARENA_FIELD(Value), ARENA_FIELD(Boosted), ARENA_FIELD(m_CurrentSpeed),
                      ARENA_FIELD(m_IdleTimeAfterPushedBack), ARENA_FIELD(m_PushBackSpeed));
  engine::RegisterReset([] {
    reportedNoGoldClips = false;
    reportedNoFruitClips = false;
  });
}
