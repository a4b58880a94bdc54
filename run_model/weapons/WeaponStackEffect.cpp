/*
 * Supplies the stacking effect's fixed ID and its ordered text arguments.
 */
#include "run_model/weapons/WeaponStackEffect.h"

std::string WeaponStackEffect::GetID() const { return "weapon_stack"; }

std::vector<std::string> WeaponStackEffect::GetArgs() {
  return {std::to_string(value), StatDisplayedName, WeaponStackedName};
}
