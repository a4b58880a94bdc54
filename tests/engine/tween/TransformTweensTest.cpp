/*
 * Checks the tween helpers that act on transforms and on properties of game objects: moves, turns,
 * scales, shakes, fades and typed-out text. Each test starts tweens and then runs whole engine
 * frames of 1/60 s, so a duration times 60 gives the frame on which it must end. Tweens belong to
 * their transform or object, which is what DOKill and Destroy go by. Positions and scales are
 * compared exactly at the end of a tween, angles modulo a full turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
void Frames(int count) {
  for (int i = 0; i < count; ++i) Engine::Step(kFrame);
}

Transform& NewTransform(const char* name = "Picture") { return *GameObject::Create(name)->transform(); }

// Compares through the shortest difference, so 198 and -162, or 0 and 360, count as equal.
void ExpectAngle(float actual, float expected) {
  EXPECT_NEAR(Mathf::DeltaAngle(actual, expected), 0.0f, 1e-3f) << actual << " vs " << expected;
}

TEST(TransformTweens, LocalMovesOfTheWholeVectorAndOfSingleAxes) {
  Transform& t = NewTransform();
  t.SetLocalPosition({5.0f, 5.0f, 2.0f});
  int done = 0;
  DOLocalMove(t, {-10.0f, 5.0f, 0.0f}, 0.1f).SetEase(Ease::OutExpo).OnComplete([&] { ++done; });
  // 0.1 s is 6 frames, so this is one frame before the end. At 5/6 of the time the ease has
  // covered about 0.997 of the way from 5 to -10.
  Frames(5);
  EXPECT_EQ(done, 0);
  EXPECT_LT(t.localPosition().x, -9.0f);  // exponential ease-out: nearly there
  Frames(1);
  EXPECT_EQ(t.localPosition(), (Vector3{-10.0f, 5.0f, 0.0f}));
  EXPECT_EQ(done, 1);

  // Two single axes in parallel: each keeps what the other writes.
  DOLocalMoveX(t, 80.0f, 0.5f);
  // Y ends on frame 15, halfway through the X move. If either wrote a whole vector remembered from
  // its start, it would undo the other.
  DOLocalMoveY(t, -40.0f, 0.25f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_EQ(t.localPosition().y, -40.0f);
  Frames(15);
  EXPECT_EQ(t.localPosition(), (Vector3{80.0f, -40.0f, 0.0f}));
}

TEST(TransformTweens, WorldMovesUnderAMovedParent) {
  Transform& parent = NewTransform("Parent");
  parent.SetLocalPosition({100.0f, 0.0f, 0.0f});
  parent.SetLocalScale({2.0f, 2.0f, 1.0f});
  Transform& child = *GameObject::Create("Child", &parent)->transform();
  DOMove(child, {0.0f, 50.0f, 0.0f}, 0.3f);
  Frames(18);
  EXPECT_EQ(child.position(), (Vector3{0.0f, 50.0f, 0.0f}));
  // The parent's offset and scale are taken out of the world target: (0 - 100) / 2 = -50 and 50 /
  // 2 = 25.
  EXPECT_EQ(child.localPosition(), (Vector3{-50.0f, 25.0f, 0.0f}));
  DOMoveY(child, 10.0f, 0.3f);
  Frames(18);
  EXPECT_EQ(child.position(), (Vector3{0.0f, 10.0f, 0.0f}));
}

TEST(TransformTweens, RotationTakesTheShortestTurn) {
  struct Case {
    float start, target, half, end;
  };
  // The first case turns by -162, not by +198, so halfway is -81, which is 279. From 350 to 20 the
  // turn is +30 across zero, with 5 in the middle.
  for (Case c : {Case{0, -162, 279, 198}, Case{198, 0, 279, 0}, Case{162, -162, 180, 198}, Case{350, 20, 5, 20},
                 Case{0, 162, 81, 162}}) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
    Transform& t = NewTransform();
    t.SetLocalEulerZ(c.start);
    DOLocalRotate(t, {0.0f, 0.0f, c.target}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    ExpectAngle(t.localEulerZ(), c.half);
    Frames(30);
    ExpectAngle(t.localEulerZ(), c.end);
  }
}

TEST(TransformTweens, RotationsBeyondAHalfTurnAddUp) {
  // A 180 degree spin, 4 incremental loops: 720 degrees in all.
  Transform& spin = NewTransform();
  DOLocalRotate(spin, {0.0f, 0.0f, 180.0f}, 0.5f).SetLoops(4, LoopType::Incremental).SetEase(Ease::Linear);
  // Each loop takes 30 frames, so 15 frames add 90 degrees. A loop that began again from 0 would
  // show 90 and 180 by turns and miss 270.
  for (float expected : {90.0f, 180.0f, 270.0f, 0.0f, 90.0f, 180.0f, 270.0f}) {
    Frames(15);
    ExpectAngle(spin.localEulerZ(), expected);
  }
  Frames(15);
  ExpectAngle(spin.localEulerZ(), 0.0f);
  EXPECT_EQ(Tweens::ActiveCount(&spin), 0);

  Transform& twice = NewTransform();
  // By the shortest turn, 720 degrees would be no turn at all; this mode keeps the full angle. A
  // quarter of the time gives 180, three quarters 540.
  DORotate(twice, {0.0f, 0.0f, 720.0f}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(15);
  ExpectAngle(twice.rotation(), 180.0f);
  Frames(30);
  ExpectAngle(twice.rotation(), 180.0f);  // 540

  Transform& add = NewTransform();
  add.SetLocalEulerZ(90.0f);
  // Here 300 is an amount to add and not a target: 90 + 300 = 390, which is 30.
  DOLocalRotate(add, {0.0f, 0.0f, 300.0f}, 0.5f, RotateMode::LocalAxisAdd);
  Frames(30);
  ExpectAngle(add.localEulerZ(), 30.0f);
}

TEST(TransformTweens, ScaleAndFromTweens) {
  Transform& tip = NewTransform("TipImage");
  tip.SetLocalScale({0.0f, 0.0f, 0.0f});
  DOScale(tip, 1.0f, 0.5f).SetEase(Ease::OutQuart);
  Frames(15);
  // Half the time with a quartic ease-out: 1 - 0.5^4 = 0.9375.
  EXPECT_NEAR(tip.localScale().x, 0.9375f, 1e-4f);
  EXPECT_EQ(tip.localScale().x, tip.localScale().z);
  Frames(15);
  EXPECT_EQ(tip.localScale(), (Vector3{1.0f, 1.0f, 1.0f}));

  // The lose banner drops from 300 above its rest point, placed there at once.
  tip.SetLocalPosition({0.0f, 0.0f, 0.0f});
  // From() without a value swaps the ends: the tween starts at the given 300 and runs to the
  // position held when it was called.
  DOLocalMoveY(tip, 300.0f, 0.5f).From().SetEase(Ease::OutQuart);
  EXPECT_EQ(tip.localPosition().y, 300.0f);
  Frames(30);
  EXPECT_EQ(tip.localPosition(), (Vector3{0.0f, 0.0f, 0.0f}));

  // A floating text moves from its start point to its end point.
  Transform& text = NewTransform("Tip");
  // From(value) sets only the start; the target given to DOMove stays the end.
  DOMove(text, {10.0f, 60.0f, 0.0f}, 0.3f).From(Vector3{10.0f, 0.0f, 0.0f});
  EXPECT_EQ(text.position(), (Vector3{10.0f, 0.0f, 0.0f}));
  Frames(18);
  EXPECT_EQ(text.position(), (Vector3{10.0f, 60.0f, 0.0f}));
}

TEST(TransformTweens, KillByTransform) {
  Transform& t = NewTransform();
  int done = 0;
  DOLocalMove(t, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++done; });
  DOLocalRotate(t, {0.0f, 0.0f, 90.0f}, 1.0f);
  Transform& other = NewTransform("Other");
  DOScale(other, 3.0f, 1.0f);
  Frames(10);
  const Vector3 at = t.localPosition();
  // The count covers the move and the turn. The scale belongs to the other transform and runs on
  // to its end.
  EXPECT_EQ(DOKill(t), 2);
  Frames(60);
  EXPECT_EQ(t.localPosition(), at);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(other.localScale(), (Vector3{3.0f, 3.0f, 3.0f}));

  DOLocalMove(t, {-5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++done; });
  // With true the tween is finished first: the end value is written and the completion callback
  // runs.
  EXPECT_EQ(DOKill(t, true), 1);
  EXPECT_EQ(t.localPosition(), (Vector3{-5.0f, 0.0f, 0.0f}));
  EXPECT_EQ(done, 1);
}

TEST(TransformTweens, DestroyedObjectsTweensAreDroppedSilently) {
  GameObject* go = GameObject::Create("Floating");
  GameObject* child = GameObject::Create("Icon", go->transform());
  int done = 0;
  DOLocalMove(*go->transform(), {0.0f, 60.0f, 0.0f}, 0.5f).OnComplete([&] { ++done; });
  DOShakePosition(*child->transform(), 0.5f, 5.0f).OnComplete([&] { ++done; });
  // clang-format off
  DOFloat(*go, [] { return 0.0f; }, [&](const float&) { ++done; }, 1.0f, 0.5f);
  // clang-format on
  Frames(3);
  // The float tween's setter also counts in done, so its writes from the first 3 frames are
  // cleared to leave only what happens after the destruction.
  done = 0;
  Destroy(go);
  Frames(60);
  EXPECT_EQ(done, 0);
  // The shake on the child counts here too: it must go when the parent is destroyed.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TransformTweens, GameTimeStandsStillAtTimeScaleZeroRealTimeGoesOn) {
  // The music's pause fade runs on real time while the match is paused.
  Transform& picture = NewTransform();
  GameObject* music = GameObject::Create("Music");
  float volume = 0.7f;
  bool paused = false;
  DOLocalMove(picture, {100.0f, 0.0f, 0.0f}, 0.5f);
  Frames(5);
  const Vector3 at = picture.localPosition();
  Time::SetTimeScale(0.0f);
  // clang-format off
  DOFloat(*music, [&] { return volume; }, [&](const float& v) { volume = v; }, 0.0f, 0.5f)
      // clang-format on
      .SetUpdate(true)
      .OnComplete([&] { paused = true; });
  Frames(30);
  EXPECT_EQ(picture.localPosition(), at);
  EXPECT_EQ(volume, 0.0f);
  EXPECT_TRUE(paused);
  Time::SetTimeScale(1.0f);
  // The move had used 5 of its 30 frames before the pause, so 30 more are enough to end it.
  Frames(30);
  EXPECT_EQ(picture.localPosition(), (Vector3{100.0f, 0.0f, 0.0f}));
}

TEST(TransformTweens, FloatingTextHide) {
  // Shake the position, then shake the scale while shrinking it to 0.
  Transform& text = NewTransform("DamageText");
  text.SetLocalPosition({3.0f, 4.0f, 0.0f});
  bool hidden = false;
  // The shake ends on frame 30, and its callback starts the two scale tweens that finish the
  // effect.
  DOShakePosition(text, 0.5f, 5.0f, 10, 90.0f, false, true).OnComplete([&] {
    DOShakeScale(text, 0.8f, 0.05f, 10, 90.0f, true);
    DOScale(text, 0.0f, 0.8f).OnComplete([&] { hidden = true; });
  });
  bool moved = false;
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    // The result is kept across frames because the shake may be close to its start on any single
    // one.
    moved = moved || Vector3::Distance(text.localPosition(), {3.0f, 4.0f, 0.0f}) > 1.0f;
  }
  EXPECT_TRUE(moved);
  Frames(1);
  EXPECT_EQ(text.localPosition(), (Vector3{3.0f, 4.0f, 0.0f}));
  // The scale tweens last 48 frames, 31 to 78, so this stops on frame 77, one before the end.
  Frames(47);  // the scale tweens took their first step on frame 31
  EXPECT_FALSE(hidden);
  EXPECT_LT(text.localScale().x, 0.2f);
  Frames(1);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(text.localScale(), Vector3{});
}

TEST(PropertyTweens, ColourFadeAndTypewriter) {
  GameObject* go = GameObject::Create("Text");
  Color colour{1.0f, 1.0f, 1.0f, 0.0f};
  auto get = [&] { return colour; };
  auto set = [&](const Color& c) { colour = c; };
  DOColor(*go, get, set, Color{0.2f, 0.4f, 0.6f, 1.0f}, 0.5f);
  Frames(30);
  EXPECT_EQ(colour, (Color{0.2f, 0.4f, 0.6f, 1.0f}));

  // A fade changes the alpha only, also when the colour changes meanwhile.
  DOFade(*go, get, set, 0.5f, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  // Changed in the middle of the fade: the fade must read the current colour for each write, or
  // red would go back to 0.2.
  colour.r = 0.9f;
  Frames(15);
  EXPECT_EQ(colour, (Color{0.9f, 0.4f, 0.6f, 0.5f}));

  std::string shown = "old";
  int writes = 0;
  // clang-format off
  DOText(*go, [&](const std::string& s) {
    shown = s;
    ++writes;
  }, "<color=#FBB20A>Sword</color>\r\nDamage: 5", 1.0f).SetEase(Ease::Linear);
  // clang-format on
  Frames(30);
  // 16 characters are visible, CR and LF included, so half the time shows 8: Sword, the line break
  // and D.
  EXPECT_EQ(shown, "<color=#FBB20A>Sword</color>\r\nD");
  Frames(30);
  EXPECT_EQ(shown, "<color=#FBB20A>Sword</color>\r\nDamage: 5");
  // The 60 frames outnumber the 16 characters, so frames that show nothing new must not write.
  EXPECT_LE(writes, 17);  // one write per newly shown character at most

  // The finished tweens have already left the object, so nothing remains to kill.
  EXPECT_EQ(DOKill(*go), 0);
  // clang-format off
  DOText(*go, [&](const std::string& s) { shown = s; }, "gone", 1.0f);
  // clang-format on
  Destroy(go);
  Frames(60);
  EXPECT_NE(shown, "gone");
}

}  // namespace
