#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

// The full-screen low-health vignette: its material's "_multiplier", which
// the shader reads, follows the player's share of health.
class DamageVignette : public engine::Component {
 public:
  static constexpr float kLowest = 0.3f;
  static constexpr float kHighest = 0.8f;

  engine::Ref<engine::RawImage> Vignette;

  void UpdateFromHp(float hp, float max_hp);
  // What the vignette was last set to (kLowest before any update).
  float Multiplier() const;
};
