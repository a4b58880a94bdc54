#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/time/Engine.h"
#include "platform/config/Advertisement.h"

namespace {

class Host : public engine::Component {};

// Sets the no-ads flag from inside a frame, before the frame's end.
class FlagSetter : public engine::Component {
 public:
  void Update() override { Advertisement::NOAD = true; }
};

constexpr float kFrame = 1.0f / 60.0f;

Host* MakeHost() { return engine::GameObject::Create("Host")->AddComponent<Host>(); }

}  // namespace

TEST(Advertisement, NoAdFlagStartsClearAndIsClearedByTheReset) {
  EXPECT_FALSE(Advertisement::NOAD);
  Advertisement::NOAD = true;
  engine::ResetForTests();
  EXPECT_FALSE(Advertisement::NOAD);
}

// The callback runs at the end of the frame, not when the gate starts, and
// only once.
TEST(Advertisement, TheGateCallsBackOnceAtTheEndOfTheFrame) {
  int called = 0;
  MakeHost()->StartCoroutine(Advertisement::PlayAD([&called] { ++called; }));
  EXPECT_EQ(called, 0);
  engine::Engine::Step(kFrame);
  EXPECT_EQ(called, 1);
  for (int frame = 0; frame < 3; ++frame) engine::Engine::Step(kFrame);
  EXPECT_EQ(called, 1);
}

TEST(Advertisement, TwoGatesStartedInOneFrameBothRunAtItsEnd) {
  int first = 0, second = 0;
  Host* host = MakeHost();
  host->StartCoroutine(Advertisement::PlayAD([&first] { ++first; }));
  host->StartCoroutine(Advertisement::PlayAD([&second] { ++second; }));
  engine::Engine::Step(kFrame);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(Advertisement, WithTheFlagSetTheCallbackIsDropped) {
  int called = 0;
  Advertisement::NOAD = true;
  MakeHost()->StartCoroutine(Advertisement::PlayAD([&called] { ++called; }));
  for (int frame = 0; frame < 3; ++frame) engine::Engine::Step(kFrame);
  EXPECT_EQ(called, 0);
}

// The flag is read after the wait: set during the frame, it already stops
// the ad started before it.
TEST(Advertisement, AFlagSetDuringTheFrameStopsAGateStartedBefore) {
  int called = 0;
  Host* host = MakeHost();
  host->StartCoroutine(Advertisement::PlayAD([&called] { ++called; }));
  host->gameObject()->AddComponent<FlagSetter>();
  engine::Engine::Step(kFrame);
  EXPECT_TRUE(Advertisement::NOAD);
  EXPECT_EQ(called, 0);
}

TEST(Advertisement, AGateWithoutACallbackEndsQuietly) {
  Host* host = MakeHost();
  const engine::Coroutine gate = host->StartCoroutine(Advertisement::PlayAD(nullptr));
  engine::Engine::Step(kFrame);
  EXPECT_FALSE(host->IsCoroutineRunning(gate));
}
