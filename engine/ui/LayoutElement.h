#pragma once

#include <cmath>

#include "engine/core/Component.h"

namespace engine {

// Sizes an element asks of the layout group above it, replacing what its
// graphic or its own group would ask: minimum, preferred and flexible (the
// share of space left over). -1 leaves a value to the element's content. An
// element that ignores layout takes no place in its parent's group.
class LayoutElement : public Component {
 public:
  ~LayoutElement() override;

  float minWidth() const { return values_[0]; }
  float minHeight() const { return values_[1]; }
  float preferredWidth() const { return values_[2]; }
  float preferredHeight() const { return values_[3]; }
  float flexibleWidth() const { return values_[4]; }
  float flexibleHeight() const { return values_[5]; }
  void SetMinWidth(float v) { Set(0, v); }
  void SetMinHeight(float v) { Set(1, v); }
  void SetPreferredWidth(float v) { Set(2, v); }
  void SetPreferredHeight(float v) { Set(3, v); }
  void SetFlexibleWidth(float v) { Set(4, v); }
  void SetFlexibleHeight(float v) { Set(5, v); }
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool value);

  // By axis (0 = width, 1 = height); below 0 when unset.
  float min(int axis) const { return values_[axis]; }
  float preferred(int axis) const { return values_[2 + axis]; }
  float flexible(int axis) const { return values_[4 + axis]; }

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: the six sizes (each 0 or more, or -1 for unset) and
  // "ignoreLayout".
  template <class B>
  static void DescribeFields(B& b);

 private:
  // Values below 0 other than -1 read as unset.
  void Set(int index, float v);
  static bool Valid(float v) { return v == -1.0f || (v >= 0.0f && std::isfinite(v)); }

  float values_[6] = {-1, -1, -1, -1, -1, -1};
  bool ignoreLayout_ = false;
};

template <class B>
void LayoutElement::DescribeFields(B& b) {
  static const char* const names[6] = {"minWidth",        "minHeight",     "preferredWidth",
                                       "preferredHeight", "flexibleWidth", "flexibleHeight"};
  for (int i = 0; i < 6; ++i)
    b.template Checked<float>(names[i], [i](LayoutElement& e, float v) {
      if (!Valid(v)) return false;
      e.Set(i, v);
      return true;
    });
  b.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
}

}  // namespace engine
