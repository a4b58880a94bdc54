#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

constexpr float kFrame = 1.0f / 60.0f;

// One frame of the tween phase at the given time scale.
void Frame(int count = 1, float timeScale = 1.0f) {
  for (int i = 0; i < count; ++i) engine::RunFrameHooks(engine::FramePhase::Tweens, {kFrame * timeScale, kFrame});
}

// A float property with a liveness flag, like a volume on an audio source.
struct Box {
  float value = 0.0f;
  bool alive = true;
  int writes = 0;
  Tween To(float end, float duration) {
    return Tweens::To<float>([this] { return value; },
                             [this](const float& v) {
                               value = v;
                               ++writes;
                             },
                             end, duration, this, [this] { return alive; });
  }
};

TEST(Ease, CurvesAtMidpointAndExactEnds) {
  struct Case {
    Ease ease;
    float mid;
  };
  for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::OutQuart, 0.9375f},
                 Case{Ease::OutExpo, 0.96875f}, Case{Ease::InCubic, 0.125f}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(engine::EaseValue(c.ease, 0.5f), c.mid);
    EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
  }
  EXPECT_LT(engine::EaseValue(Ease::OutExpo, 0.999f), 1.0f);
}

TEST(Tween, RunsOverItsDurationWithDefaultEaseAndCompletesOnce) {
  Box box;
  int completions = 0;
  Tween t = box.To(1.0f, 0.5f).OnComplete([&] { ++completions; });
  Frame(15);  // half the time: out-quadratic gives three quarters
  EXPECT_NEAR(box.value, 0.75f, 1e-5f);
  EXPECT_TRUE(t.IsPlaying());
  Frame(14);
  EXPECT_LT(box.value, 1.0f);
  EXPECT_EQ(completions, 0);
  Frame();  // the 30th frame reaches 0.5 s
  EXPECT_EQ(box.value, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  Frame(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, LoopKindsOneLegPerLoop) {
  // Blink: to 0 in 0.15 s and back, yoyo, 4 legs: ends where it began.
  Box blink{1.0f};
  int done = 0;
  blink.To(0.0f, 0.15f).SetLoops(4, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Frame(9);
  EXPECT_NEAR(blink.value, 0.0f, 1e-4f);
  Frame(9);
  EXPECT_NEAR(blink.value, 1.0f, 1e-4f);
  Frame(4);
  EXPECT_NEAR(blink.value, 1.0f - 4.0f / 9.0f, 1e-3f);
  Frame(14);
  EXPECT_EQ(blink.value, 1.0f);
  EXPECT_EQ(done, 1);

  // Restart: every leg runs start to end again.
  Box restart;
  restart.To(10.0f, 1.0f).SetLoops(2, LoopType::Restart).SetEase(Ease::Linear);
  Frame(90);
  EXPECT_NEAR(restart.value, 5.0f, 1e-3f);
  Frame(30);
  EXPECT_EQ(restart.value, 10.0f);

  // Incremental: a 180 turn in 0.08 s, 4 loops each adding to the last: 720 in all.
  Box spin;
  std::vector<float> legEnds;
  spin.To(180.0f, 0.08f).SetLoops(4, LoopType::Incremental).SetEase(Ease::InCubic);
  for (int i = 0; i < 30 && Tweens::ActiveCount() > 0; ++i) Frame();
  EXPECT_EQ(spin.value, 720.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, IncrementalLegsClimbMonotonically) {
  Box spin;
  spin.To(180.0f, 0.1f).SetLoops(3, LoopType::Incremental).SetEase(Ease::Linear);
  float last = -1.0f;
  for (int i = 0; i < 18; ++i) {
    Frame();
    EXPECT_GT(spin.value, last);
    last = spin.value;
  }
  EXPECT_EQ(spin.value, 540.0f);
}

TEST(Tween, DelayThenStartCallbackThenStartValueIsRead) {
  // Music fade: the start callback sets the volume to 0.35, then it rises to 0.7 in 1 s.
  Box volume{0.9f};
  int started = 0;
  volume.To(0.7f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    ++started;
    volume.value = 0.35f;
  });
  Frame(29);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(volume.value, 0.9f);
  EXPECT_EQ(volume.writes, 0);
  Frame();  // 0.5 s passed: starts now
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(volume.value, 0.35f, 1e-3f);
  Frame(30);
  EXPECT_NEAR(volume.value, 0.525f, 1e-3f);
  Frame(30);
  EXPECT_EQ(volume.value, 0.7f);
  EXPECT_EQ(started, 1);
}

TEST(Tween, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  Box game{1.0f}, real{1.0f};
  int gameStarted = 0;
  int realDone = 0;
  game.To(0.0f, 0.5f).OnStart([&] { ++gameStarted; });
  real.To(0.0f, 0.5f).SetUpdate(true).OnComplete([&] { ++realDone; });
  Frame(60, 0.0f);
  EXPECT_EQ(game.value, 1.0f);
  EXPECT_EQ(gameStarted, 0);
  EXPECT_EQ(real.value, 0.0f);
  EXPECT_EQ(realDone, 1);
  Frame(15, 0.5f);  // half speed: a quarter of the duration
  EXPECT_NEAR(game.value, 1.0f - engine::EaseValue(Ease::OutQuad, 0.25f), 1e-4f);
}

TEST(Tween, FromTweensJumpAtOnce) {
  Box a{5.0f};
  a.To(10.0f, 1.0f).From().SetEase(Ease::Linear);
  EXPECT_EQ(a.value, 10.0f);
  Frame(30);
  EXPECT_NEAR(a.value, 7.5f, 1e-3f);
  Frame(30);
  EXPECT_EQ(a.value, 5.0f);

  Box b{5.0f};
  b.To(10.0f, 1.0f).From(2.0f).SetEase(Ease::Linear);
  EXPECT_EQ(b.value, 2.0f);
  Frame(60);
  EXPECT_EQ(b.value, 10.0f);
}

TEST(Tween, KillByTargetWithAndWithoutCompleting) {
  Box a, b;
  int aDone = 0, bDone = 0;
  a.To(1.0f, 1.0f).OnComplete([&] { ++aDone; });
  a.To(1.0f, 1.0f).SetDelay(2.0f).OnComplete([&] { ++aDone; });
  b.To(1.0f, 1.0f).OnComplete([&] { ++bDone; });
  Frame(10);
  const float aNow = a.value;
  EXPECT_EQ(Tweens::ActiveCount(&a), 2);
  EXPECT_EQ(Tweens::Kill(&a), 2);
  Frame(60);
  EXPECT_EQ(a.value, aNow);
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_EQ(bDone, 1);

  // Completing: the end value at once and the callbacks, also for one still in its delay.
  Box c;
  int started = 0, done = 0;
  c.To(3.0f, 1.0f).SetDelay(5.0f).OnStart([&] { ++started; }).OnComplete([&] { ++done; });
  EXPECT_EQ(Tweens::Kill(&c, true), 1);
  EXPECT_EQ(c.value, 3.0f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tweens::ActiveCount(&c), 0);
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST(Tween, DestroyedTargetIsDroppedSilently) {
  Box box;
  int done = 0;
  Tween t = box.To(1.0f, 0.5f).OnComplete([&] { ++done; });
  Frame(5);
  box.alive = false;
  const int writes = box.writes;
  Frame(60);
  EXPECT_EQ(box.writes, writes);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(t.IsActive());
  // Completing a tween of a destroyed object writes nothing either.
  Box gone;
  gone.To(1.0f, 0.5f).OnComplete([&] { ++done; });
  gone.alive = false;
  EXPECT_EQ(Tweens::ActiveCount(&gone), 0);
  EXPECT_EQ(Tweens::Kill(&gone, true), 0);
  EXPECT_EQ(gone.writes, 0);
  EXPECT_EQ(done, 0);
}

TEST(Tween, KeptTweenStaysUntilKilledAndRestarts) {
  Box box;
  Tween t = box.To(2.0f, 0.25f).SetAutoKill(false).SetEase(Ease::Linear);
  Frame(20);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_EQ(box.value, 2.0f);
  t.Restart();
  EXPECT_EQ(box.value, 0.0f);
  EXPECT_TRUE(t.IsPlaying());
  Frame(15);
  EXPECT_EQ(box.value, 2.0f);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST(Tween, ChainedStepsFromCompletionCallbacksStartNextFrame) {
  // A weapon thrust: each step starts from the previous one's completion.
  Box x;
  std::vector<int> stepEnds;
  int frame = 0;
  x.To(-10.0f, 0.1f).OnComplete([&] {
    stepEnds.push_back(frame);
    x.To(50.0f, 0.1f).OnComplete([&] {
      stepEnds.push_back(frame);
      x.To(0.0f, 0.1f).OnComplete([&] { stepEnds.push_back(frame); });
    });
  });
  for (frame = 1; frame <= 40; ++frame) Frame();
  EXPECT_EQ(stepEnds, (std::vector<int>{6, 12, 18}));
  EXPECT_EQ(x.value, 0.0f);
}

TEST(Tween, CallbacksMayKillAndCreateTweens) {
  Box a, b;
  Tween tb = b.To(1.0f, 1.0f);
  a.To(1.0f, 0.1f).OnComplete([&] {
    tb.Kill();
    Tweens::Kill(&a);  // itself, already complete: harmless
  });
  Frame(6);
  const float bNow = b.value;
  Frame(10);
  EXPECT_EQ(b.value, bNow);
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // A completing kill whose callback starts a new tween on the same target: the new one lives.
  Box c;
  c.To(1.0f, 1.0f).OnComplete([&] { c.To(5.0f, 1.0f); });
  EXPECT_EQ(Tweens::Kill(&c, true), 1);
  EXPECT_EQ(Tweens::ActiveCount(&c), 1);
  Frame(60);
  EXPECT_EQ(c.value, 5.0f);

  // Created and killed within one step: never runs, and its slot serves again.
  Box d;
  d.To(1.0f, 0.05f).OnComplete([&] { d.To(-1.0f, 1.0f).Kill(); });
  Frame(10);
  EXPECT_EQ(d.value, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  d.To(2.0f, 0.1f);
  Frame(6);
  EXPECT_EQ(d.value, 2.0f);
}

TEST(Tween, StaleHandlesReachNothing) {
  Box a, b;
  Tween old = a.To(1.0f, 0.1f);
  Frame(10);
  EXPECT_FALSE(old.IsActive());
  Tween fresh = b.To(1.0f, 1.0f);  // likely reuses the slot
  old.Kill();
  old.SetEase(Ease::Linear).SetLoops(3);
  EXPECT_TRUE(fresh.IsActive());
  Frame(60);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_FALSE(Tween().IsActive());
}

TEST(Tween, ZeroDurationBigStepsAndEndlessLoops) {
  Box zero;
  int done = 0;
  zero.To(4.0f, 0.0f).OnComplete([&] { ++done; });
  Frame();
  EXPECT_EQ(zero.value, 4.0f);
  EXPECT_EQ(done, 1);

  Box big;
  big.To(4.0f, 0.5f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++done; });
  engine::RunFrameHooks(engine::FramePhase::Tweens, {10.0f, 10.0f});
  EXPECT_EQ(big.value, 4.0f);  // odd leg count ends at the end value
  EXPECT_EQ(done, 2);

  Box endless;
  Tween forever = endless.To(1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  Frame(600);
  EXPECT_TRUE(forever.IsPlaying());
  Frame(9);  // in a backward leg (leg 101)
  forever.Kill(true);
  EXPECT_EQ(endless.value, 0.0f);
  EXPECT_FALSE(forever.IsActive());
}

TEST(Tween, FromAfterStartIsIgnoredWithAWarning) {
  engine::LogCapture log;
  Box box;
  Tween t = box.To(1.0f, 1.0f).SetEase(Ease::Linear);
  Frame(30);
  t.From(0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "From(value) ignored"));
  Frame(30);
  EXPECT_EQ(box.value, 1.0f);
}

TEST(Tween, TestResetDropsEveryTween) {
  Box box;
  int done = 0;
  box.To(1.0f, 0.1f).OnComplete([&] { ++done; });
  engine::ResetForTests();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Frame(30);
  EXPECT_EQ(box.value, 0.0f);
  EXPECT_EQ(done, 0);
}

TEST(Tween, PlayingNoValueIsAFaultAndGivesADeadHandle) {
#if ARENA_ASSERTS_ENABLED
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Tweens::Play(nullptr, 1.0f, nullptr), "Tween: no value to tween");
#endif
  // Past the assert, as in a build without asserts.
  int failures = 0;
  engine::SetAssertHandler([&](const engine::AssertFailure&) { ++failures; });
  Tween tween = Tweens::Play(nullptr, 1.0f, nullptr);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(failures, ARENA_ASSERTS_ENABLED ? 1 : 0);
}

}  // namespace
