#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/hud/DamageVignette.h"

// The player panel of the HUD: materials held, bonus materials not yet
// collected, level and experience, the health bar and text the player's
// health changes write, and the low-health vignette. It gives the point on
// screen towards which the materials left lying at a wave's end fly.
class UIPlayerBank : public engine::Component {
 public:
  // How far below the materials counter the lying coins fly, in pixels.
  static constexpr float kAssetsDrop = 120.0f;

  engine::Ref<engine::Image> HealthSlider;
  engine::Ref<engine::Text> HealthValue;
  engine::Ref<engine::Image> LevelSlider;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Text> MaterialsValue;
  engine::Ref<engine::CanvasGroup> BonusGoldCanvas;
  engine::Ref<engine::Text> BonusGoldLabel;
  engine::Ref<::DamageVignette> DamageVignette;

  static UIPlayerBank* Instance();
  static void ClearInstance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateHaveCoins(int gold);
  void UpdateLevel();
  void UpdateXPSlider(float cur_xp, float nex_xp);
  void UpdateNoPickCoins(int value);
  // The materials counter's screen point moved down, in the arena; none
  // without the counter or the match's camera.
  std::optional<engine::Vector3> GetAssetsWorldPos() const;
  // The health bar, its text and the vignette.
  void UpdateHealthUI(float currentValue, float maxValue);

 private:
  bool m_Subscribed = false;
};
