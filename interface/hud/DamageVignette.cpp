/*
 * Turns current and maximum health into the material's "_multiplier", held between kLowest and
 * kHighest, and reads that value back.
 */
#include "interface/hud/DamageVignette.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

void DamageVignette::UpdateFromHp(float hp, float max_hp) {
  // No maximum (or a broken one) reads as the strongest vignette, never NaN.
  float share = max_hp > 0.0f ? hp / max_hp : 0.0f;
  // NaN is the one value unequal to itself, and std::clamp would pass it on.
  if (!(share == share)) share = 0.0f;
  if (Vignette) Vignette->material().SetFloat("_multiplier", std::clamp(share, kLowest, kHighest));
}

float DamageVignette::Multiplier() const {
  if (!Vignette || !Vignette->sharedMaterial() || !Vignette->sharedMaterial()->HasFloat("_multiplier")) return kLowest;
  return Vignette->sharedMaterial()->GetFloat("_multiplier");
}

void RegisterDamageVignetteTypes() { ARENA_REGISTER_TYPE(DamageVignette, ARENA_FIELD(Vignette)); }
