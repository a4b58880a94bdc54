/*
 * Moves the bot on a circle around the player and slows the units its hit box touches. Awake wires
 * up the slow hit box once, Init draws a new orbit for each life, and OnUpdate places the bot
 * afresh from angle and distance. The slow travels through Unit::OnHurtBoxAreaEntered, which
 * notifies the hit box, whose event calls OnSlowHitBoxHitSomething.
 */
#include "combat/structures/WanderingBot.h"

#include <cmath>

#include "combat/audio/AudioManager.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/units/HitBox.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "run_model/events/EventHelper.h"

void WanderingBot::Awake() {
  Turret::Awake();
  m_SlowHitBox = gameObject()->GetComponentInChildren<HitBox>(true);
  m_Player = CurrentPlayer::Get();
  if (HitBox* slow = m_SlowHitBox.get()) {
    // With this off, Unit::OnHurtBoxAreaEntered skips damage, burns and OnHurt and goes straight
    // to HitSomething, which raises the event subscribed to below.
    slow->Deals_damage = false;
    slow->OnHitSomeThins.Add(this, &WanderingBot::OnSlowHitBoxHitSomething);
  }
}

void WanderingBot::Init() {
  Turret::Init();
  m_Angle = engine::Random::Range(0.0f, 2.0f * engine::Mathf::PI);
  m_Distance = engine::Random::Range(100.0f, 200.0f);
  // Radians a second: a full circle takes about 3.1 seconds at 2.0 and 2.5 seconds at 2.5.
  m_RotationSpeed = engine::Random::Range(2.0f, 2.5f);
  // A bot from the pool may outlive the player it was made for.
  if (!m_Player) m_Player = CurrentPlayer::Get();
}

void WanderingBot::OnUpdate() {
  m_Angle += engine::Time::deltaTime() * m_RotationSpeed;
  engine::Transform* player = m_Player.get();
  if (!player) return;
  const engine::Vector3 at = player->position();
  engine::Transform* t = transform();
  // At angle 0 and distance 150 the bot stands 150 units to the right of the player, a quarter
  // turn later 150 above. Its own z is kept.
  t->SetPosition({at.x + std::cos(m_Angle) * m_Distance, at.y + std::sin(m_Angle) * m_Distance, t->position().z});
}

void WanderingBot::OnSlowHitBoxHitSomething(Unit* unit) {
  if (!unit) return;
  const engine::Vector3 at = unit->transform()->position();
  if (SlowSound)
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(SlowSound, {at.x, at.y}, -0.05f, 0.2f, false);
  // The slow fades by 60 a second in Unit::OnUpdate, so a full -250 lasts a little over four
  // seconds.
  unit->AddDecayingSpeed(-250.0f);
  EventHelper::DispatchOnSpeedRemoved(unit);
}

void RegisterWanderingBotTypes() { ARENA_REGISTER_TYPE(WanderingBot, ARENA_BASE(Turret), ARENA_FIELD(SlowSound)); }
