/*
 * Feeds scripted pointer, mouse and key events to Input and checks what each frame sees. Events
 * wait in the script until Input::Poll, which starts a new frame: it takes them in, moves phases
 * on and clears what lasts for one frame only. State must therefore be read between one Poll and
 * the next.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace {
using namespace engine;

TEST(Input, PointerPhasesAcrossFrames) {
  auto script = ScriptedInput::Install();
  script->PointerDown(3, {10, 20});
  Input::Poll();
  ASSERT_EQ(Input::pointerCount(), 1);
  EXPECT_EQ(Input::GetPointer(0).id, 3);
  EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Began);
  Input::Poll();
  EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Stationary);
  script->PointerMove(3, {15, 18});
  Input::Poll();
  EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Moved);
  EXPECT_EQ(Input::GetPointer(0).position, (Vector2{15, 18}));
  // The delta is this frame's movement: 15 - 10 = 5 and 18 - 20 = -2.
  EXPECT_EQ(Input::GetPointer(0).deltaPosition, (Vector2{5, -2}));
  script->PointerUp(3);
  Input::Poll();
  // A lifted pointer stays listed for one frame as Ended, so that its release can be seen, and is
  // gone at the next poll.
  EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Ended);
  Input::Poll();
  EXPECT_EQ(Input::pointerCount(), 0);
  EXPECT_EQ(Input::GetPointer(0).id, -1);  // out of range reads as an ended dummy
}

TEST(Input, TapWithinOneFrameIsSeenAsBeganThenEnded) {
  auto script = ScriptedInput::Install();
  script->PointerDown(0, {1, 1});
  // Both events come before one poll. The release is held back to the following frame, as
  // otherwise code looking once a frame would miss the tap.
  script->PointerUp(0);
  Input::Poll();
  ASSERT_NE(Input::FindPointer(0), nullptr);
  EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Began);
  Input::Poll();
  EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Ended);
}

TEST(Input, MouseHoverFollowsMovesAndTheHeldButtonAndWheelTurnsSumPerFrame) {
  auto script = ScriptedInput::Install();
  Input::Poll();
  EXPECT_FALSE(Input::mousePresent());
  script->MouseMove({100, 50});
  script->MouseWheel({0, 1});
  script->MouseWheel({0, 2});
  Input::Poll();
  EXPECT_TRUE(Input::mousePresent());
  EXPECT_EQ(Input::mousePosition(), (Vector2{100, 50}));
  // Turns within a frame add up, 1 + 2 = 3. The next poll resets the sum, while the position stays
  // until the mouse moves again.
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
  EXPECT_EQ(Input::pointerCount(), 0);  // hovering is no touch
  Input::Poll();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
  EXPECT_EQ(Input::mousePosition(), (Vector2{100, 50}));
  // The held button is a pointer, and moves the mouse with it.
  script->PointerDown(kMousePointerId, {120, 60});
  script->PointerMove(kMousePointerId, {130, 70});
  Input::Poll();
  EXPECT_EQ(Input::mousePosition(), (Vector2{130, 70}));
  ASSERT_NE(Input::FindPointer(kMousePointerId), nullptr);
  script->MouseLeave();
  Input::Poll();
  EXPECT_FALSE(Input::mousePresent());
}

TEST(Input, KeysHeldPressedAndReleased) {
  auto script = ScriptedInput::Install();
  script->KeyDown(KeyCode::Q);
  script->TapKey(KeyCode::Escape);
  Input::Poll();
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
  EXPECT_TRUE(Input::backKeyDown());
  // A tapped key counts as held for one whole frame and as released in the next, like a tapped
  // pointer.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::Poll();
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  script->KeyUp(KeyCode::Q);
  Input::Poll();
  EXPECT_FALSE(Input::GetKey(KeyCode::Q));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
  // None and Count name no real key, and asking for them simply reads as not held.
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
  EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST(Input, NoSourceMeansNoInput) {
  Input::Poll();
  EXPECT_EQ(Input::pointerCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

}  // namespace
