#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a part of the interface as one: its alpha multiplies the
// pieces below it; when not interactable its controls ignore touches; when
// it does not block touches, touches pass through to what lies behind.
// Groups nest: alphas multiply, and either flag off anywhere above wins.
class CanvasGroup : public Component {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~CanvasGroup() override;

  float alpha() const { return alpha_; }
  // Clamped to [0, 1]; NaN reads as 0.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "alpha" (0..1), "interactable", "blocksRaycasts".
  template <class B>
  static void DescribeFields(B& b);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

template <class B>
void CanvasGroup::DescribeFields(B& b) {
  b.template Checked<float>("alpha", [](CanvasGroup& g, float v) {
    if (!(v >= 0.0f && v <= 1.0f)) return false;
    g.SetAlpha(v);
    return true;
  });
  b.Field("interactable", &CanvasGroup::interactable_);
  b.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

}  // namespace engine
