#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/task/Task.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// A fill bar (a boss's health bar): it flashes white for a moment when its
// value drops.
class UIProgressBar : public engine::Component {
 public:
  static constexpr float FLASH_SECONDS = 0.1f;

  engine::Color ProgressColor = engine::Color::white();
  engine::Ref<engine::Image> ProgressImage;
  engine::Ref<engine::CanvasGroup> CanvasGroup;

  void Start() override;

  void SetShowState(bool show);
  // Fills current / max (0 when max is not above 0); a drop after the first
  // value flashes.
  void UpdateValue(float current_val, float max_val);
  engine::Task FlashTime();

  bool Initialized() const { return m_Initialized; }
  // True while the canvas group's alpha is 0 (a bar without a group reads as shown).
  bool IsHidden() const;

 private:
  bool m_Initialized = false;
};
