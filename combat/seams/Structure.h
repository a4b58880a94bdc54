#pragma once

#include <string>

#include "combat/units/Entity.h"

class StructureEffect;

// SEAM: placeholder for the player's structures until the structures work
// lands (turrets, land mines, the wandering bot). It keeps what the spawner
// needs: its record, the template it came from (its pool key), and a death
// whose animation ends at once, sending it back to its pool.
class Structure : public Entity {
 public:
  // The template this structure was made from.
  std::string Owner;
  StructureEffect* Data = nullptr;

  virtual void SetData(StructureEffect* data);
  void Die(engine::Vector2 knockback, bool isClearUp) override;
  // The effective stats are worked out again (counted until then).
  void ReloadData() { ++reloadDataCalls; }
  int reloadDataCalls = 0;

  // How often the spawner stepped it (per frame, per physics step).
  int updates = 0;
  int fixedUpdates = 0;
  void OnUpdate() override { ++updates; }
  void OnFixUpdate() override { ++fixedUpdates; }
};
