/*
 * Drives the cut-out handling through its two entry points: a component that moves an element's
 * left anchor once the engine steps, and a static call that changes a layout group's padding at
 * once. Both tests walk a table of screens and reset the engine before each row, since resolution
 * and safe area are shared static state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/render/Screen.h"
#include "engine/time/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "interface/menu/FixScreen.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;

struct Screenful {
  int width;
  int height;
  float safeLeft;  // 0: no cut-out
};

void Use(Screenful s) {
  Screen::SetResolution(s.width, s.height);
  // Without a cut-out the safe area stays as the reset left it, so ResetForTests has to run before
  // Use. The inset comes off both sides: 88 on a width of 2436 leaves 2436 - 176 = 2260.
  if (s.safeLeft > 0.0f)
    Screen::SetSafeArea({s.safeLeft, 0.0f, s.width - 2 * s.safeLeft, static_cast<float>(s.height)});
}

TEST(FixScreen, TheElementStartsRightOfTheCutOutWithItsBottomAtZero) {
  struct Case {
    Screenful screen;
    Vector2 anchorMin;
  };
  // clang-format off
  const Case cases[] = {
      {{1136, 640, 0},   {0.0f, 0.0f}},             // no cut-out on the desktop
      {{2436, 1125, 88}, {88.0f / 2436.0f, 0.0f}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ResetForTests();
    Use(c.screen);
    RectTransform* rect = uitest::Element("Bar", nullptr);
    // Differs from both expected anchors, so an untouched element fails either row.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->gameObject()->AddComponent<FixScreen>();
    Engine::Step(1.0f / 60.0f);
    uitest::ExpectXY(rect->anchorMin(), c.anchorMin, "anchor");
  }
}

TEST(FixScreen, ALayoutGroupsLeftPaddingWidensToTheCutOutInReferencePixels) {
  struct Case {
    Screenful screen;
    int padding;
    int fitted;
  };
  // clang-format off
  const Case cases[] = {
      {{1136, 640, 0},   0,  0},
      {{1136, 640, 0},   15, 15},   // no cut-out changes nothing
      {{2436, 1125, 88}, 0,  41},   // 1136 x 88 / 2436 = 41.03, truncated
      {{2436, 1125, 88}, 30, 41},
      {{2436, 1125, 88}, 41, 41},
      {{2436, 1125, 88}, 60, 60},   // a smaller inset never narrows the padding
  };
  // clang-format on
  for (const Case& c : cases) {
    ResetForTests();
    Use(c.screen);
    auto* group = GameObject::Create("Row")->AddComponent<HorizontalLayoutGroup>();
    RectOffset padding;
    padding.left = c.padding;
    // A marker value: the fitting may change the left side only.
    padding.top = 7;
    group->SetPadding(padding);
    FixScreen::FixScreenWithLayoutGroup(group);
    EXPECT_EQ(group->padding().left, c.fitted) << c.padding << " on " << c.screen.width;
    EXPECT_EQ(group->padding().top, 7);
  }
}

}  // namespace
