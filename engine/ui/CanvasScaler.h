#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Scales an overlay canvas with the screen: at a constant factor, or so that
// the reference resolution fits the screen (the smaller of the two ratios),
// which keeps a layout made for 1136 x 640 whole on any screen.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ~CanvasScaler() override;

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode);
  Vector2 referenceResolution() const { return reference_; }
  // Sizes not above 0 are ignored.
  void SetReferenceResolution(Vector2 size);
  float scaleFactor() const { return scaleFactor_; }
  // Values not above 0 are ignored.
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  // The canvas scale for a screen of this size.
  float ScaleFor(float width, float height) const;

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "uiScaleMode", "referenceResolution" and "scaleFactor"
  // (above 0), "referencePixelsPerUnit".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("uiScaleMode", &CanvasScaler::mode_);
    b.template Checked<Vector2>("referenceResolution", [](CanvasScaler& s, Vector2 v) {
      if (!(v.x > 0.0f && v.y > 0.0f)) return false;
      s.SetReferenceResolution(v);
      return true;
    });
    b.template Checked<float>("scaleFactor", [](CanvasScaler& s, float v) {
      if (!(v > 0.0f)) return false;
      s.SetScaleFactor(v);
      return true;
    });
    b.template Checked<float>("referencePixelsPerUnit", [](CanvasScaler& s, float v) {
      if (!(v > 0.0f)) return false;
      s.referencePixelsPerUnit_ = v;
      return true;
    });
  }

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1136.0f, 640.0f};
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

bool ReadTemplateField(const nlohmann::json& j, CanvasScaler::ScaleMode& out);

}  // namespace engine
