/*
 * Supplies its own id and arguments; joining and leaving stay with StructureEffect.
 */
#pragma once

#include "run_model/combat_effects/StructureEffect.h"

// A structure that shoots.
class TurretEffect : public StructureEffect {
 public:
  std::string GetID() const override;
  std::vector<std::string> GetArgs() override;
};
