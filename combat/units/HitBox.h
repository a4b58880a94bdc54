#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "run_model/effects/BurningData.h"
#include "run_model/events/GameEvent.h"

namespace engine {
class Collider2D;
}
class Effect;
class ProjectilesOnHit;
class Unit;

// A trigger collider carrying a loaded hit: damage, knockback, critical
// values, burn, effects. A unit's hurt box that it enters takes the hit.
// Sits on weapons, projectiles, explosions, structures and enemy bodies.
class HitBox : public engine::Component {
 public:
  int Damage = 1;
  engine::Vector2 Knockback_direction;
  float Knockback_amount = 0.0f;
  float Crit_chance = 0.0f;  // 0-1
  float Crit_damage = 0.0f;  // multiplier of the raw damage
  float Effect_scale = 0.0f;
  std::optional<BurningData> Burning_data;
  // False for hit boxes that only notify (slowing tasers, the wandering bot).
  bool Deals_damage = true;
  float accuracy = 0.0f;
  bool is_healing = false;
  std::shared_ptr<::ProjectilesOnHit> ProjectilesOnHit;
  // Units this hit box no longer hurts.
  std::vector<engine::Ref<Unit>> IgnoredObjects;
  std::vector<Effect*> Effects;
  // Where the hit comes from (the enemy, the shooter, the weapon); none for
  // the player's projectiles.
  engine::Ref<engine::Component> From;

  GameEvent<Unit*> OnHitSomeThins;
  GameEvent<Unit*> OnCriticallyHitThins;
  GameEvent<Unit*> OnKilledThins;

  void SetDamage(int p_value, float p_accuracy, float p_crit_chance, float p_crit_damage,
                 std::optional<BurningData> p_burning_data, bool p_is_healing);
  void SetKnockBack(engine::Vector2 direction, float amount);

  void HitSomething(Unit* hit) { OnHitSomeThins.Invoke(hit); }
  void CriticallyHitSomething(Unit* hit) { OnCriticallyHitThins.Invoke(hit); }
  void KilledSomething(Unit* hit) { OnKilledThins.Invoke(hit); }

  bool ColliderIsDisabled();
  void EnableCollider();
  void DisableCollider();

 private:
  engine::Collider2D* collider();
  engine::Ref<engine::Collider2D> m_Collider;
};
