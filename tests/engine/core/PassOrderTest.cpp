/*
 * Checks the order in which components get Update and LateUpdate when the set of objects changes
 * between or during passes. Runners write their names into one shared list, and the fixture's
 * Frame() clears it, steps the engine once and returns what that frame wrote. A callback on a
 * Runner lets a test destroy objects or start another pass from within an update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Engine.h"

namespace enginetest {
namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

// Shared by all Runners; it is cleared before each test and each frame, so names from earlier
// frames do not mix in.
std::vector<std::string> order;

// Notes its object's name in each pass; `onUpdate` runs after the note.
class Runner : public Component {
 public:
  void Update() override {
    order.push_back(name());
    // Called last, so the Runner's name is already noted whatever the callback destroys or starts.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { order.push_back(name() + "+late"); }
  std::function<void()> onUpdate;
};

// Takes no pass at all: leaves every hook to the defaults.
class Quiet : public Component {};

// A runner beside a quiet component on an object of its own.
Runner* Make(const std::string& name) {
  auto* go = GameObject::Create(name);
  // Gives each object a component without hooks ahead of the Runner, so the passes have something
  // to leave out.
  go->AddComponent<Quiet>();
  return go->AddComponent<Runner>();
}

class PassOrder : public ::testing::Test {
 protected:
  void SetUp() override { order.clear(); }
  std::vector<std::string> Frame() {
    order.clear();
    Engine::Step(kFrame);
    return order;
  }
};

TEST_F(PassOrder, KeepsCreationOrderAcrossDestroysAndNewComponents) {
  Make("A");
  Runner* b = Make("B");
  Make("C");
  // An unchecked frame gets the Start calls out of the way before the order is compared.
  Frame();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "B", "C", "A+late", "B+late", "C+late"}));
  Destroy(b->gameObject());
  // The deferred destruction of B completes in this frame, so the later comparison sees a settled
  // list.
  Frame();
  Make("D");
  Frame();  // D starts this frame
  EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "C", "D", "A+late", "C+late", "D+late"}));
}

TEST_F(PassOrder, AnObjectFreedAtOnceInAnUpdateSkipsNoneOfTheOthers) {
  Runner* first = Make("First");
  Runner* killer = Make("Killer");
  Make("After");
  Make("Last");
  Frame();
  GameObject* victim = first->gameObject();
  killer->onUpdate = [&victim] {
    // First has already had its Update when Killer frees it, so an entry earlier in the running
    // pass disappears. After must not be skipped because of that, and First gets no LateUpdate in
    // the same frame.
    if (victim) World::DestroyNow(victim);
    // Cleared so that a second call would not free the same object again.
    victim = nullptr;
  };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"First", "Killer", "After", "Last", "Killer+late", "After+late",
                                                "Last+late"}));
  killer->onUpdate = nullptr;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"Killer", "After", "Last", "Killer+late", "After+late", "Last+late"}));
}

TEST_F(PassOrder, APassRunFromInsideItselfLeavesTheOuterPassWhole) {
  Runner* a = Make("A");
  Make("B");
  Frame();
  bool inner = true;
  a->onUpdate = [&inner] {
    if (!inner) return;
    // Cleared before the nested pass, because that pass calls this callback again and would
    // otherwise recurse without end.
    inner = false;
    World::RunUpdate();
  };
  // The first A is the outer pass, then the nested pass runs A and B, and the outer pass resumes
  // with B. LateUpdate is not nested and runs once for each.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "A", "B", "B", "A+late", "B+late"}));
  a->onUpdate = nullptr;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "B", "A+late", "B+late"}));
}

}  // namespace
}  // namespace enginetest
