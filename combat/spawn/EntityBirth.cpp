/*
 * Runs a marker's countdown: Show() lights it, FlickerUpdate() steps its timer once per frame, and
 * the last step hides it and hands marker and request to the armed callback. The sprite's own
 * alpha doubles as the flicker state. The marker only borrows its SpawnData and lets go of it at
 * the timeout or in QueueFree().
 */
#include "combat/spawn/EntityBirth.h"

#include "combat/audio/AudioManager.h"
#include "combat/spawn/SpawnData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/time/Time.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {
engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }
}  // namespace

// Without a sprite this reports full alpha, so FlickerUpdate() stays in its bright branch and the
// countdown still runs.
float EntityBirth::Alpha() const { return spriteRenderer ? spriteRenderer->color().a : 1.0f; }

void EntityBirth::SetAlpha(float alpha) {
  if (!spriteRenderer) return;
  engine::Color c = spriteRenderer->color();
  c.a = alpha;
  spriteRenderer->SetColor(c);
}

void EntityBirth::Show() {
  // A full 60-tick countdown gives 60 / 3.25, about 18.5 bright ticks before the first dim.
  m_FlickerCD = GetFlickerCD();
  if (spriteRenderer) {
    engine::Color c = m_Color;
    c.a = 1.0f;
    spriteRenderer->SetColor(c);
  }
  gameObject()->SetActive(true);
  transform()->SetRotation(engine::Random::Range(0.0f, 360.0f));
  if (AudioManager* audio = AudioManager::Instance())
    audio->Play(BirthBeiginSound, Flat(transform()->position()), 0.0f, 0.2f, false);
}

void EntityBirth::SetEntity(SpawnData* request) {
  m_CollidingWithPlayer = false;
  m_SpawnData = request;
  Show();
}

void EntityBirth::FlickerUpdate() {
  if (TimeBeforeSpawn > 0.0f) {
    const float step = engine::Time::deltaTime() * 60.0f;
    TimeBeforeSpawn -= step;
    if (Alpha() <= FLICKER_TRANSPARENCY) {
      m_TimeInvisible -= step;
      if (m_TimeInvisible <= 0.0f) SetAlpha(1.0f);
    } else {
      m_FlickerCD -= step;
      if (m_FlickerCD <= 0.0f) {
        m_TimeInvisible = 6.0f;
        SetAlpha(FLICKER_TRANSPARENCY);
      }
    }
    return;
  }
  TimeBeforeSpawn = 60.0f;
  if (m_CollidingWithPlayer && m_SpawnData && m_SpawnData->UnitType == EntityType::ENEMY) {
    // An enemy never appears on top of the player: move away and count again.
    const engine::Vector2 pos = ExtensionsStatic::GetRandPos(64);
    transform()->SetPosition({pos.x, pos.y, transform()->position().z});
    // The request must follow the marker, or the enemy would appear at the old spot.
    m_SpawnData->SpawnPos = pos;
    return;
  }
  if (AudioManager* audio = AudioManager::Instance())
    audio->Play(BirthEndSound, Flat(transform()->position()), -0.15f, 0.2f, false);
  gameObject()->SetActive(false);
  // Callback and request leave the members before the call, because the spawner pools this marker
  // inside it, where it can be armed again.
  TimeoutCall call = std::move(m_OnBirthTimeout);
  m_OnBirthTimeout = nullptr;
  SpawnData* request = m_SpawnData;
  m_SpawnData = nullptr;
  if (call) call(this, request);
}

void EntityBirth::QueueFree() {
  m_SpawnData = nullptr;
  m_OnBirthTimeout = nullptr;
  gameObject()->SetActive(false);
}

void EntityBirth::OnTriggerEnter2D(engine::Collider2D&) { m_CollidingWithPlayer = true; }
void EntityBirth::OnTriggerExit2D(engine::Collider2D&) { m_CollidingWithPlayer = false; }

void RegisterEntityBirthTypes() {
  ARENA_REGISTER_TYPE(EntityBirth, ARENA_FIELD(spriteRenderer), ARENA_FIELD(TimeBeforeSpawn),
                      ARENA_FIELD(BirthBeiginSound), ARENA_FIELD(BirthEndSound));
}
