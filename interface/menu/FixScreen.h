#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

// Keeps interface elements clear of a display cut-out on the left edge. The
// pages are laid out for the reference resolution; only its width is used,
// to turn the cut-out's share of the screen into reference pixels.
class FixScreen : public engine::Component {
 public:
  static inline const engine::Vector2 Resolution{1136.0f, 640.0f};

  // The element starts right of the cut-out, its bottom anchored at 0.
  void Start() override;

  // Widens the group's left padding to the cut-out's width in reference
  // pixels; a smaller cut-out never narrows it.
  static void FixScreenWithLayoutGroup(engine::HorizontalLayoutGroup* layoutGroup);

 private:
  // The safe area's left edge as a share of the screen's width.
  static float LeftShare();
};
