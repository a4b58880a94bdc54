#pragma once

#include "combat/structures/Turret.h"

// A turret whose flames hurt by 1 whatever its stats say (the burn does the rest).
class FlameTurret : public Turret {
 public:
  void SetData(StructureEffect* data) override;
};
