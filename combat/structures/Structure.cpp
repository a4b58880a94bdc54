/*
 * Turns a structure effect into the stats one placement uses, and plays the idle and death
 * animations. SetData stores the effect's stats, effects and template, then ReloadData computes
 * WeaponsStats from them; ReloadData can run again alone because those inputs stay stored.
 */
#include "combat/structures/Structure.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/weapons/BurningEffect.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

Structure::Structure() : WeaponsStats(std::make_unique<RangedWeaponStats>()) {}

// A copy works out its own stats when it is placed.
Structure::Structure(const Structure& other)
    : Entity(other),
      BaseStats(other.BaseStats),
      WeaponsStats(std::make_unique<RangedWeaponStats>()),
      Effects(other.Effects),
      Owner(other.Owner) {}

Structure::~Structure() = default;

void Structure::Awake() {
  Entity::Awake();
  m_Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void Structure::Init() {
  Entity::Init();
  if (engine::Animator* animator = m_Animator.get()) animator->Play("idle");
}

void Structure::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  Entity::Die(knockback_vector, isClearUp);
  engine::Animator* animator = m_Animator.get();
  // Without a death animation nothing would ever send it back to its pool.
  if (!animator || !animator->controller() || !animator->controller()->FindState("Death")) {
    DeathAniamtionFinished();
    return;
  }
  // A turret may have changed the animator's speed for its shot, so the death is set to normal
  // speed.
  animator->SetSpeed(1.0f);
  animator->Play("Death");
}

void Structure::SetData(StructureEffect* data) {
  // Null data clears all three fields, so nothing of an earlier placement stays behind in a reused
  // structure.
  BaseStats = data ? data->Stats : nullptr;
  Effects = data ? data->Effects : std::vector<Effect*>{};
  Owner = data ? data->StructureTemplate : std::string();
  ReloadData();
}

void Structure::ReloadData() {
  WeaponsStats = WeaponService::InitRangedStats(BaseStats, 0, nullptr, &Effects, true);
  for (Effect* effect : Effects) {
    auto* burning = dynamic_cast<BurningEffect*>(effect);
    if (!burning) continue;
    const BurningData& own = burning->BurningData;
    // Scaling adds to the effect's own damage, with a floor of 1: 3 plus 2 gives 5, while 0 plus
    // 0.4 gives 1.
    const float damage = std::max(1.0f, own.Damage + WeaponService::GetScalingStatsValue(WeaponsStats->ScalingStats));
    // A new record is built so that the effect's own data stays unchanged.
    const BurningData record(own.Chance, damage, own.Duration, own.Spread, own.BurningType);
    // The last burning effect wins.
    WeaponsStats->BurningData = WeaponService::InitBurningData(record, false, true);
  }
}

void RegisterStructureTypes() { ARENA_REGISTER_TYPE(Structure, ARENA_BASE(Entity)); }
