/*
 * Drives UpdateManager with probe objects that write every hook call to a shared journal, then
 * compares the journal with the expected calls and order. A probe joins the manager's lists when
 * it is created or enabled and leaves them when it is disabled or destroyed; the manager walks one
 * list per kind of pass. Most tests create probes, step the engine by frames and read the journal,
 * clearing it between phases. The manager has to exist before the probes, and it calls nothing
 * until it has had a first frame of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "run_model/tick/TickableBase.h"
#include "run_model/tick/UpdateManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Shared by all probes so that the order of calls across objects can be checked. It is cleared
// before and after each test, and by tests that look at one frame at a time.
std::vector<std::string> journal;

// Writes "<name>.<hook>" for each call; a test may add an action to a hook.
struct Probe : TickableBase {
  // Run by UpdateOnly::OnUpdate and by classes that inherit it; the other probes override OnUpdate
  // without looking at it. It receives the probe itself, so an action can disable its owner or
  // clear itself.
  std::function<void(Probe&)> onUpdate;
  void Note(const char* hook) { journal.push_back(name() + "." + hook); }
};

struct NoHooks : Probe {
  TICKABLE_HOOKS(NoHooks)
};

struct UpdateOnly : Probe {
  TICKABLE_HOOKS(UpdateOnly)
  void OnUpdate() override {
    // The note comes before the action, so the call is on record even when the action disables the
    // probe or throws.
    Note("update");
    if (onUpdate) onUpdate(*this);
  }
};

struct ThreeHooks : Probe {
  TICKABLE_HOOKS(ThreeHooks)
  void OnUpdate() override { Note("update"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnSlowUpdate() override { Note("slow"); }
};

struct AllHooks : Probe {
  TICKABLE_HOOKS(AllHooks)
  void OnUpdate() override { Note("update"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnLateUpdate() override { Note("late"); }
  void OnSlowUpdate() override { Note("slow"); }
  void OnGUIUpdate() override { Note("gui"); }
};

// Inherits OnUpdate from its parent and adds OnFixedUpdate.
struct InheritsUpdate : UpdateOnly {
  // The class needs its own declaration because it adds a hook; the result covers the inherited
  // OnUpdate as well as the new OnFixedUpdate.
  TICKABLE_HOOKS(InheritsUpdate)
  void OnFixedUpdate() override { Note("fixed"); }
};

// Overrides a hook but forgets to declare it.
struct Undeclared : UpdateOnly {
  // Without a declaration the class is taken for an UpdateOnly, so it joins the update list alone
  // and this override is not reached by the slow pass.
  void OnSlowUpdate() override { Note("slow"); }
};

// A subclass that overrides the creation hook and calls the base.
struct WithAwake : UpdateOnly {
  TICKABLE_HOOKS(WithAwake)
  bool awoke = false;
  void Awake() override {
    awoke = true;
    UpdateOnly::Awake();
  }
};

class UpdateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    // Created before any probe, because a probe made while there is no manager is not entered in
    // any list.
    manager = engine::GameObject::Create("Dispatcher")->AddComponent<UpdateManager>();
  }
  void TearDown() override { journal.clear(); }

  template <class T>
  static T* Make(const std::string& name) {
    // The object name becomes the prefix in the journal. A new object is active, so the probe is
    // already registered when this returns.
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // Steps the whole engine, so physics steps, GUI and pending destruction take place as well,
  // unlike a direct call to manager->Update().
  static void Frame(float dt = kFrame) { engine::Engine::Step(dt); }

  UpdateManager* manager = nullptr;
};

using Lists = std::vector<int>;  // sizes of the update, fixed, slow, gui and late lists

// The expected sizes in the tests rely on this order, in which gui comes before late.
Lists ListSizes(const UpdateManager& m) {
  return {int(m.regularList().size()), int(m.fixedList().size()), int(m.slowList().size()), int(m.guiList().size()),
          int(m.lateList().size())};
}

}  // namespace

TEST_F(UpdateManagerTest, AnObjectJoinsExactlyTheListsOfTheHooksItsClassOverrides) {
  struct Case {
    const char* name;
    std::function<TickableBase*()> make;
    Lists lists;
  };
  const Case cases[] = {
      {"none", [] { return Make<NoHooks>("n"); }, {0, 0, 0, 0, 0}},
      {"update", [] { return Make<UpdateOnly>("u"); }, {1, 0, 0, 0, 0}},
      {"three", [] { return Make<ThreeHooks>("t"); }, {1, 1, 1, 0, 0}},
      {"all", [] { return Make<AllHooks>("a"); }, {1, 1, 1, 1, 1}},
      {"inherited", [] { return Make<InheritsUpdate>("i"); }, {1, 1, 0, 0, 0}},
  };
  // All cases share one manager, so each must end with its probe disabled and the lists empty, or
  // the next case would count leftovers.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TickableBase* t = c.make();
    EXPECT_TRUE(t->isRegistered());
    EXPECT_EQ(ListSizes(*manager), c.lists);
    t->SetEnabled(false);  // taken back from every list it joined
    EXPECT_FALSE(t->isRegistered());
    EXPECT_EQ(ListSizes(*manager), (Lists{0, 0, 0, 0, 0}));
  }
}

// The flags are asked of the type alone, with no object created. InheritsUpdate reports its
// parent's update hook together with its own fixed hook.
TEST_F(UpdateManagerTest, HookDeclarationsAreReadFromTheClass) {
  using H = TickableBase::TickHooks;
  EXPECT_EQ(TickableBase::HooksOf<NoHooks>(), (H{}));
  EXPECT_EQ(TickableBase::HooksOf<ThreeHooks>(), (H{true, true, true, false, false}));
  EXPECT_EQ(TickableBase::HooksOf<AllHooks>(), (H{true, true, true, true, true}));
  EXPECT_EQ(TickableBase::HooksOf<InheritsUpdate>(), (H{true, true, false, false, false}));
}

TEST_F(UpdateManagerTest, AClassWithoutItsDeclarationIsAFaultAndIsSteppedAsItsParent) {
#if ARENA_ASSERTS_ENABLED
  // The threadsafe style runs the death test in a freshly started process, so the failing object
  // never enters the lists of the manager used below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Make<Undeclared>("forgetful"), "Undeclared on \"forgetful\" does not declare its ticked hooks");
#endif
  // Past the assert, as in a build without asserts.
  std::vector<std::string> failures;
  // This handler records the failure and returns, so creation carries on and the registration that
  // follows the assert can be checked.
  engine::SetAssertHandler([&](const engine::AssertFailure& f) { failures.emplace_back(f.message); });
  Make<Undeclared>("forgetful");
  EXPECT_EQ(failures.size(), ARENA_ASSERTS_ENABLED ? 1u : 0u);
  EXPECT_EQ(ListSizes(*manager), (Lists{1, 0, 0, 0, 0}));
}

TEST_F(UpdateManagerTest, EveryPassCallsItsListInRegistrationOrder) {
  Make<AllHooks>("a");
  Make<UpdateOnly>("b");
  Make<AllHooks>("c");
  // The GUI pass comes before the update pass within a frame. No slow call appears because 0.02 s
  // is far below the half-second interval.
  Frame(0.02f);  // exactly one physics step
  EXPECT_EQ(journal, (std::vector<std::string>{"a.fixed", "c.fixed", "a.gui", "c.gui", "a.update", "b.update",
                                               "c.update", "a.late", "c.late"}));
}

TEST_F(UpdateManagerTest, NothingIsCalledBeforeTheManagersFirstFrame) {
  Make<AllHooks>("early");
  manager->Update();  // registered, but the manager has not had its first frame
  manager->FixedUpdate();
  manager->LateUpdate();
  manager->OnGUI();
  EXPECT_TRUE(journal.empty());
  // Each hook shows up just once, so the ignored direct calls above were dropped rather than saved
  // for later.
  Frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"early.fixed", "early.gui", "early.update", "early.late"}));
}

TEST_F(UpdateManagerTest, SubclassesOverridingTheCreationHookStillRegister) {
  WithAwake* w = Make<WithAwake>("w");
  EXPECT_TRUE(w->awoke);
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"w.update"}));
}

TEST_F(UpdateManagerTest, AnObjectRegisteredDuringAPassIsCalledInThatPass) {
  UpdateOnly* a = Make<UpdateOnly>("a");
  Make<UpdateOnly>("b");
  // The pass does not work from a copy of the list: the new entry is appended behind b while a is
  // running, and the pass still reaches it. Clearing the action first keeps it to a single new
  // object.
  a->onUpdate = [](Probe& self) {
    self.onUpdate = nullptr;
    Make<UpdateOnly>("late");
  };
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "b.update", "late.update"}));
}

TEST_F(UpdateManagerTest, RemovingAnEntryDuringAPassShiftsTheLaterOnes) {
  UpdateOnly* a = Make<UpdateOnly>("a");
  UpdateOnly* b = Make<UpdateOnly>("b");
  UpdateOnly* c = Make<UpdateOnly>("c");
  Make<UpdateOnly>("d");

  // a disables itself: b moves into a's index and misses this frame.
  a->onUpdate = [](Probe& self) { self.SetEnabled(false); };
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "c.update", "d.update"}));

  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.update", "c.update", "d.update"}));

  // b disables a later entry: c is simply not called.
  journal.clear();
  // Here the removed entry lies ahead of the running one: b is at 0, c leaves index 1 and d moves
  // into it, so d is still called.
  b->onUpdate = [c](Probe&) { c->gameObject()->SetActive(false); };
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.update", "d.update"}));
}

TEST_F(UpdateManagerTest, ADisabledObjectStaysRegisteredAndIsSkippedUntilEnabled) {
  engine::GameObject* go = engine::GameObject::Create("sleeper");
  // On an inactive object the component's creation waits, which lets the test turn the enabled
  // flag off first. Registration then happens on activation, whereas disabling a probe that is
  // already registered takes it out of the lists.
  go->SetActive(false);
  UpdateOnly* sleeper = go->AddComponent<UpdateOnly>();
  sleeper->SetEnabled(false);
  go->SetActive(true);  // created now, with its enabled flag off
  EXPECT_TRUE(sleeper->isRegistered());
  EXPECT_EQ(ListSizes(*manager), (Lists{1, 0, 0, 0, 0}));
  Frame();
  EXPECT_TRUE(journal.empty());
  // Enabling it again does not add a second entry: the next frame shows a single call.
  sleeper->SetEnabled(true);
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"sleeper.update"}));
}

TEST_F(UpdateManagerTest, ReactivatedObjectsJoinAtTheEnd) {
  UpdateOnly* a = Make<UpdateOnly>("a");
  Make<UpdateOnly>("b");
  // Deactivating takes a out of the list and activating appends it, so it loses its place ahead of
  // b.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.update", "a.update"}));
}

TEST_F(UpdateManagerTest, DestroyedObjectsLeaveTheLists) {
  ThreeHooks* t = Make<ThreeHooks>("t");
  Make<UpdateOnly>("u");
  engine::Destroy(t->gameObject());
  // Until then the object is still in the lists and may be called, which is why the journal is
  // cleared afterwards.
  Frame();  // destroyed at the end of this frame
  journal.clear();
  EXPECT_EQ(ListSizes(*manager), (Lists{1, 0, 0, 0, 0}));
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"u.update"}));
}

TEST_F(UpdateManagerTest, RemoveAndDestroyTakesTheObjectOutAtOnceAndDestroysIt) {
  UpdateOnly* u = Make<UpdateOnly>("u");
  // The reference turns empty once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> go = u->gameObject();
  UpdateManager::RemoveSpecificItemAndDestroyIt(u);
  // Checked before any frame: a plain Destroy would leave the entry in place until the end of the
  // frame.
  EXPECT_EQ(ListSizes(*manager), (Lists{0, 0, 0, 0, 0}));
  Frame();
  EXPECT_FALSE(go);
  EXPECT_TRUE(journal.empty());
}

TEST_F(UpdateManagerTest, TheFirstSlowPassComesWhenGameTimeReachesHalfASecondAndNeverCatchesUp) {
  Make<ThreeHooks>("p");
  std::vector<float> slowTimes;
  float before = 0;
  // Seventy frames are about 1.17 s, enough for passes near 0.5 s and 1.0 s but not for a third.
  for (int frame = 0; frame < 70; ++frame) {
    before = engine::Time::time();
    journal.clear();
    Frame();
    int slows = 0;
    for (const auto& line : journal) slows += line == "p.slow";
    ASSERT_LE(slows, 1);
    if (slows) {
      // Time was below 0.5 s before this frame and is at least 0.5 s after it, so the first pass
      // came in the very frame that crossed the mark.
      if (slowTimes.empty()) {
        EXPECT_LT(before, 0.5f);
      }
      slowTimes.push_back(engine::Time::time());
    }
  }
  ASSERT_EQ(slowTimes.size(), 2u);
  EXPECT_GE(slowTimes[0], 0.5f);
  EXPECT_GE(slowTimes[1] - slowTimes[0], 0.5f);
  // A pass can only come on a frame, so the gap may exceed the interval, but by less than one
  // frame.
  EXPECT_LT(slowTimes[1] - slowTimes[0], 0.5f + kFrame);
}

TEST_F(UpdateManagerTest, ALongFrameGivesOneSlowPassAndTheNextIsMeasuredFromIt) {
  manager->SlowUpdateTime = 0.1f;
  Make<ThreeHooks>("p");
  auto slowsIn = [](float dt) {
    journal.clear();
    Frame(dt);
    return std::count(journal.begin(), journal.end(), "p.slow");
  };
  EXPECT_EQ(slowsIn(kFrame), 0);
  EXPECT_EQ(slowsIn(1.0f / 3.0f), 1);  // three intervals long, one pass
  // The long frame ends at about 0.35 s and the next pass is due 0.1 s after that. If the due time
  // only advanced by 0.1 s per pass, this frame would already give another one.
  EXPECT_EQ(slowsIn(kFrame), 0);
  EXPECT_EQ(slowsIn(0.1f), 1);
}

TEST_F(UpdateManagerTest, AnEmptySlowListLeavesTheSlowClockAlone) {
  for (int i = 0; i < 45; ++i) Frame();  // 0.75 s with nobody in the slow list
  Make<ThreeHooks>("p");
  Frame();
  // If the empty list had still moved the clock at 0.5 s, the next pass would be due at about 1.0
  // s and this frame, at about 0.77 s, would have none.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "p.slow"), journal.end());
}

TEST_F(UpdateManagerTest, AtTimeScaleZeroOnlyThePerFramePassGoesOn) {
  Make<ThreeHooks>("p");
  // Game time stands still, so no physics step falls due and the slow interval never fills,
  // although 90 frames would span 1.5 s at normal speed.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 90; ++i) Frame();
  int updates = 0;
  for (const auto& line : journal) {
    EXPECT_TRUE(line == "p.update") << line;
    updates += line == "p.update";
  }
  EXPECT_EQ(updates, 90);
}

TEST_F(UpdateManagerTest, TheFixedPassRunsOncePerPhysicsStep) {
  // A plain component that the engine steps itself, giving a count of physics steps that does not
  // depend on the manager.
  struct StepCounter : engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  StepCounter* engineSteps = engine::GameObject::Create("counter")->AddComponent<StepCounter>();
  Make<ThreeHooks>("p");
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.fixed"), engineSteps->steps);
  // Thirty frames are 0.5 s, or 25 steps of 0.02 s; the bound of 24 allows for rounding. It also
  // keeps the comparison above from passing with zero on both sides.
  EXPECT_GE(engineSteps->steps, 24);
}

TEST_F(UpdateManagerTest, AnExceptionEndsThePassForThatFrameOnly) {
  UpdateOnly* a = Make<UpdateOnly>("a");
  Make<UpdateOnly>("b");
  // Needed because the manager ignores direct calls to Update until this has happened.
  Frame();  // the manager's first frame
  journal.clear();
  a->onUpdate = [](Probe& self) {
    self.onUpdate = nullptr;
    throw std::runtime_error("hook failed");
  };
  // The exception leaves Update before b's turn. The action has already cleared itself, so the
  // second Update runs through both entries.
  EXPECT_THROW(manager->Update(), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.update"}));
  journal.clear();
  manager->Update();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "b.update"}));
}

TEST_F(UpdateManagerTest, WithoutAManagerNothingIsCalled) {
  engine::Destroy(manager->gameObject());
  Frame();
  EXPECT_EQ(UpdateManager::instance(), nullptr);
  UpdateOnly* u = Make<UpdateOnly>("u");
  // The flag belongs to the probe and is set even when there is no manager to hold an entry for
  // it.
  EXPECT_TRUE(u->isRegistered());
  Frame();
  EXPECT_TRUE(journal.empty());
  u->SetEnabled(false);  // taking back with no manager does nothing either
  EXPECT_FALSE(u->isRegistered());
}

TEST_F(UpdateManagerTest, ADestroyedManagerIsReplacedByTheNextOneFound) {
  Make<UpdateOnly>("old");
  // Asking here first means that an answer remembered from this call would show up as a stale
  // manager below.
  EXPECT_EQ(UpdateManager::instance(), manager);
  engine::Destroy(manager->gameObject());
  Frame();
  journal.clear();
  UpdateManager* next = engine::GameObject::Create("Next")->AddComponent<UpdateManager>();
  EXPECT_EQ(UpdateManager::instance(), next);
  Make<UpdateOnly>("new");
  Frame();
  // The probe named old is absent: entries of the destroyed manager are not carried over to the
  // new one.
  EXPECT_EQ(journal, (std::vector<std::string>{"new.update"}));
}

TEST_F(UpdateManagerTest, CachedTransformIsTheObjectsTransform) {
  UpdateOnly* u = Make<UpdateOnly>("u");
  EXPECT_EQ(u->CachedTransform(), u->transform());
  // Asked twice so that a repeated call is covered as well as the first.
  EXPECT_EQ(u->CachedTransform(), u->transform());
}
