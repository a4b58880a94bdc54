#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/units/Entity.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

class Effect;
class RangedWeaponStats;
class StructureEffect;

// A player-owned object the spawner places from the run's "structures" list.
// It has no hit points: it ends by its own rule (a mine) or at the wave's
// clean-up. Its effective stats come from its structure effect.
class Structure : public Entity {
 public:
  // The structure effect's stats (shared data, never changed here).
  const RangedWeaponStats* BaseStats = nullptr;
  // This placement's effective stats; never null after Awake.
  std::unique_ptr<RangedWeaponStats> WeaponsStats;
  std::vector<Effect*> Effects;
  // The template this structure was made from: the spawner's pool key.
  std::string Owner;

  Structure();
  Structure(const Structure& other);
  ~Structure() override;

  void Awake() override;
  void Init() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  virtual void SetData(StructureEffect* data);
  // The effective stats again from the base stats and the run as it is now.
  void ReloadData();

  engine::Animator* Animator() const { return m_Animator.get(); }

 protected:
  engine::Ref<engine::Animator> m_Animator;
};
