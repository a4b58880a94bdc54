#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/time/Engine.h"
#include "platform/config/Advertisement.h"

namespace {

class Host : public engine::Component {};

// A gate that calls back as soon as it is started.
engine::Task CallAtOnce(std::function<void()> callback) {
  if (callback) callback();
  co_return;
}

}  // namespace

TEST(Advertisement, NoAdFlagStartsClearAndIsClearedByTheReset) {
  EXPECT_FALSE(Advertisement::NOAD);
  Advertisement::NOAD = true;
  engine::ResetForTests();
  EXPECT_FALSE(Advertisement::NOAD);
}

// PlayAD hands its callback to the gate installed from above and returns that
// gate's sequence; the reset clears the gate, and without one the sequence
// runs out without calling back.
TEST(Advertisement, PlayADForwardsToTheInstalledGateAndDoesNothingWithoutOne) {
  int asked = 0;
  int called = 0;
  Advertisement::PlayADHook = [&asked](std::function<void()> callback) {
    ++asked;
    return CallAtOnce(std::move(callback));
  };
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  host->StartCoroutine(Advertisement::PlayAD([&called] { ++called; }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(called, 1);

  engine::ResetForTests();
  EXPECT_FALSE(Advertisement::PlayADHook);
  host = engine::GameObject::Create("Host")->AddComponent<Host>();
  host->StartCoroutine(Advertisement::PlayAD([&called] { ++called; }));
  for (int frame = 0; frame < 3; ++frame) engine::Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(called, 1);
}
