#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a part of the interface as one: its alpha multiplies the
// pieces below it; when not interactable its controls ignore touches; when
// it does not block touches, touches pass through to what lies behind.
class CanvasGroup : public Component {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~CanvasGroup() override;

  float alpha() const { return alpha_; }
  // Clamped to [0, 1]; NaN reads as 0.
  void SetAlpha(float alpha) { alpha_ = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
