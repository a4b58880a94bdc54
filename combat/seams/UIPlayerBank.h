#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// STAND-IN for the HUD's low-health vignette: remembers what it was told.
class DamageVignette : public engine::Component {
 public:
  void UpdateFromHp(float currentValue, float maxValue);

  int updates = 0;
  float lastCurrent = 0.0f;
  float lastMax = 0.0f;
};

// STAND-IN for the HUD panel: the health bar, the health text and the
// vignette the player writes to.
class UIPlayerBank : public engine::Component {
 public:
  static UIPlayerBank* Instance();
  static void ClearInstance();

  engine::Ref<engine::Image> HealthSlider;
  engine::Ref<engine::Text> HealthValue;
  engine::Ref<::DamageVignette> DamageVignette;
  // The arena point below the materials counter, where coins left lying at a
  // wave's end fly to.
  engine::Vector3 AssetsWorldPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 GetAssetsWorldPos() const { return AssetsWorldPos; }
};
