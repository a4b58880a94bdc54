/*
 * Enters the effect itself in the dictionary list under Key and takes it out again, so Key must
 * not change between the two calls. The description is computed separately, from freshly built
 * stats, and leaves the dictionary alone.
 */
#include "run_model/combat_effects/ItemExplodingEffect.h"

#include <cmath>

#include "run_model/effects/EffectLists.h"
#include "run_model/weapons/WeaponService.h"

std::string ItemExplodingEffect::GetID() const { return "item_exploding"; }

void ItemExplodingEffect::ApplyTo(EffectDictionary& effects) {
  EffectLists::Join<ItemExplodingEffect>(effects, Key, this);
}

void ItemExplodingEffect::UnApplyFrom(EffectDictionary& effects) {
  EffectLists::Leave<ItemExplodingEffect>(effects, Key, this);
}

// The explosion's damage as its consumers build it: a fresh exploding effect
// on the list makes the explosion damage stat count.
std::vector<std::string> ItemExplodingEffect::GetArgs() {
  ExplodingEffect exploding;
  // The list holds a bare pointer to the local above, so neither may be kept beyond this call.
  const std::vector<Effect*> effects{&exploding};
  const auto stats = WeaponService::InitBaseStats(WeaponStats, 0, nullptr, &effects, false);
  // Without base stats the icons come from an empty scaling list.
  const std::string icons = WeaponService::GetScalingStatsIcons(WeaponStats != nullptr ? WeaponStats->ScalingStats
                                                                                       : std::vector<ScalingStat>{});
  return {std::to_string(static_cast<int>(std::floor(Chance * 100.0f))), std::to_string(stats->damage), icons};
}
