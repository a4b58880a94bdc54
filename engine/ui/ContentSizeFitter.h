#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {

// Sizes its own element to the minimum or preferred size of its content
// (its layout group or graphic), per axis. Where a layout group above
// already sizes the element along an axis, that group wins.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ~ContentSizeFitter() override;

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode) { SetFit(1, mode); }
  FitMode fit(int axis) const { return fit_[axis]; }
  void SetFit(int axis, FitMode mode);

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "horizontalFit", "verticalFit".
  template <class B>
  static void DescribeFields(B& b) {
    b.template Checked<FitMode>("horizontalFit", [](ContentSizeFitter& f, FitMode m) {
      f.SetFit(0, m);
      return true;
    });
    b.template Checked<FitMode>("verticalFit", [](ContentSizeFitter& f, FitMode m) {
      f.SetFit(1, m);
      return true;
    });
  }

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

bool ReadTemplateField(const nlohmann::json& j, ContentSizeFitter::FitMode& out);

}  // namespace engine
