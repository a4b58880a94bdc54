/*
 * Measures the safe area's left inset as a share of the screen's width and applies it as an
 * element's left anchor or as layout padding.
 */
#include "interface/menu/FixScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

float FixScreen::LeftShare() {
  const int width = engine::Screen::width();
  return width > 0 ? engine::Screen::safeArea().xMin() / static_cast<float>(width) : 0.0f;
}

void FixScreen::Start() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->SetAnchorMin({LeftShare(), 0.0f});
}

void FixScreen::FixScreenWithLayoutGroup(engine::HorizontalLayoutGroup* layoutGroup) {
  if (!layoutGroup) return;
  // An inset of 60 pixels on a screen 1200 wide is a share of 0.05, which gives 56.8 here and a
  // padding of 56 after the cast.
  const float inset = Resolution.x * LeftShare();
  engine::RectOffset padding = layoutGroup->padding();
  if (inset == 0.0f || inset <= static_cast<float>(padding.left)) return;
  padding.left = static_cast<int>(inset);
  layoutGroup->SetPadding(padding);
}

void RegisterFixScreenTypes() { ARENA_REGISTER_TYPE(FixScreen); }
