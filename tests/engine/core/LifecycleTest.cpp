/*
 * Pins down when components receive Awake, OnEnable, Start, OnDisable and OnDestroy, and when
 * objects vanish from lookups and from memory. Most tests build a small tree, change its active
 * state or destroy part of it, step whole frames and compare the shared Journal with an exact list
 * of lines. Awake and OnEnable run inside the call that activates a component, while Start and the
 * deferred part of Destroy wait for Engine::Step. The order of expected lines is therefore part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Probe.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"

namespace enginetest {
namespace {
using namespace engine;
using Lines = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

TEST(Lifecycle, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("A");
  auto* p = go->AddComponent<Probe>();
  // No frame has been stepped yet, so both lines were written inside AddComponent itself.
  EXPECT_EQ(Journal(), (Lines{"A.Awake", "A.OnEnable"}));
  EXPECT_EQ(p->updates, 0);
  Engine::Step(kFrame);
  EXPECT_EQ(Journal(), (Lines{"A.Awake", "A.OnEnable", "A.Start"}));
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(p->lateUpdates, 1);
}

// Awake may create objects and use them at once; Start follows every Awake
// of the objects created together.
class Spawner : public Component {
 public:
  void Awake() override {
    child = GameObject::Create("Child", transform());
    child->AddComponent<Probe>();
    // Written after the child's Probe was added, so the child's own Awake and OnEnable lines come
    // before this one.
    Journal().push_back("Spawner.Awake sees " + child->name());
  }
  void Start() override { Journal().push_back("Spawner.Start"); }
  GameObject* child = nullptr;
};

TEST(Lifecycle, AwakeMayCreateObjectsAndStartsComeAfterAllAwakes) {
  GameObject* go = GameObject::Create("Root");
  go->AddComponent<Spawner>();
  go->AddComponent<Probe>();
  Engine::Step(kFrame);
  // Child lines lead because the child is built inside the Spawner's Awake. Root's Probe is added
  // only after the Spawner, so its lines follow. The three Start lines wait for the frame and keep
  // the order in which the components woke.
  EXPECT_EQ(Journal(), (Lines{"Child.Awake", "Child.OnEnable", "Spawner.Awake sees Child", "Root.Awake",
                              "Root.OnEnable", "Child.Start", "Spawner.Start", "Root.Start"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeToFirstActivation) {
  GameObject* go = GameObject::Create("A");
  // Must come before AddComponent; on an active object Awake would run at once and there would be
  // nothing to defer.
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  Engine::Step(kFrame);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(p->updates, 0);
  go->SetActive(true);
  // Switching off and on again before any frame shows that Awake is not repeated, that OnEnable
  // and OnDisable follow every switch, and that Start still comes once, at the next frame.
  go->SetActive(false);
  go->SetActive(true);
  Engine::Step(kFrame);
  EXPECT_EQ(Journal(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start"}));
  EXPECT_EQ(p->updates, 1);
}

// Activates another tree from its own OnEnable, so one activation runs inside
// another.
class Switcher : public Component {
 public:
  void OnEnable() override {
    // Noted before the other tree is switched on, so that tree's lines fall after this one.
    Journal().push_back(name() + ".OnEnable");
    if (other) other->SetActive(true);
  }
  GameObject* other = nullptr;
};

TEST(Lifecycle, AnActivationInsideAnotherFinishesFirstAndTheOuterOneGoesOn) {
  GameObject* other = GameObject::Create("O");
  GameObject::Create("O1", other->transform())->AddComponent<Probe>();
  GameObject::Create("O2", other->transform())->AddComponent<Probe>();
  // The Probes of O1 and O2 woke when they were added, so a later activation gives them OnEnable
  // without a second Awake.
  other->SetActive(false);
  GameObject* root = GameObject::Create("R");
  // Root is switched off first so that adding the Switcher does not fire its OnEnable before
  // `other` is set.
  root->SetActive(false);
  root->AddComponent<Switcher>()->other = other;
  GameObject::Create("R1", root->transform())->AddComponent<Probe>();
  GameObject::Create("R2", root->transform())->AddComponent<Probe>();
  // Drops the lines from building the trees, so the list below holds only the effects of one
  // SetActive call.
  Journal().clear();
  root->SetActive(true);
  // R's OnEnable switches on the whole O tree before it returns, and only then does the outer
  // activation reach R1 and R2. Those two wake here for the first time because they were added
  // under an inactive root.
  EXPECT_EQ(Journal(),
            (Lines{"R.OnEnable", "O1.OnEnable", "O2.OnEnable", "R1.Awake", "R1.OnEnable", "R2.Awake", "R2.OnEnable"}));
  EXPECT_TRUE(other->activeInHierarchy());
  Journal().clear();
  root->SetActive(false);
  other->SetActive(false);
  // The Switcher writes nothing when disabled, so R has no line. Disabling root does not touch the
  // O tree, which needs its own call.
  EXPECT_EQ(Journal(), (Lines{"R1.OnDisable", "R2.OnDisable", "O1.OnDisable", "O2.OnDisable"}));
}

TEST(Lifecycle, ParentActivationReachesChildrenAndDisabledComponentsSkipUpdate) {
  GameObject* root = GameObject::Create("R");
  GameObject* child = GameObject::Create("C", root->transform());
  auto* p = child->AddComponent<Probe>();
  Engine::Step(kFrame);
  root->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays set; it is inactive only through its parent, so it comes back when
  // the parent does.
  EXPECT_TRUE(child->activeSelf());
  Engine::Step(kFrame);
  EXPECT_EQ(p->updates, 1);
  root->SetActive(true);
  // Object and component are separate switches: the object is active again here, yet the component
  // gets no Update until it is enabled too.
  p->SetEnabled(false);
  Engine::Step(kFrame);
  EXPECT_EQ(p->updates, 1);
  EXPECT_FALSE(p->isActiveAndEnabled());
  p->SetEnabled(true);
  Engine::Step(kFrame);
  EXPECT_EQ(p->updates, 2);
  // Hiding the parent and disabling the component produce the same OnDisable and OnEnable pair.
  // Start appears once in spite of both.
  EXPECT_EQ(Journal(),
            (Lines{"C.Awake", "C.OnEnable", "C.Start", "C.OnDisable", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));
}

TEST(Lifecycle, DestroyIsDeferredButRefsReadAbsentAtOnce) {
  GameObject* go = GameObject::Create("A");
  GameObject* child = GameObject::Create("B", go->transform());
  go->AddComponent<Probe>();
  child->AddComponent<Probe>();
  Ref<GameObject> ref(go);
  Ref<Probe> childProbe(child->GetComponent<Probe>());
  Engine::Step(kFrame);
  Journal().clear();
  // Destroying the parent makes the reference to the child's component read as absent too,
  // although Destroy was not called on the child. The memory stays until the frame ends, which is
  // why the hooks can still run later.
  Destroy(go);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childProbe);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(Find("A"), nullptr);
  EXPECT_TRUE(Journal().empty());  // hooks wait for the end of the frame
  Engine::Step(kFrame);
  // Each object finishes its OnDisable and OnDestroy before the next begins, parent before child.
  EXPECT_EQ(Journal(), (Lines{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
  EXPECT_EQ(World::objectCount(), 0);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, HandlesHoldWhileTheObjectTableGrowsAndTheirSlotsAreReused) {
  GameObject* first = GameObject::Create("First");
  GameObject* gone = GameObject::Create("Gone");
  Ref<GameObject> kept(first);
  Ref<GameObject> old(gone);
  Destroy(gone);
  // The deferred destruction completes in this frame, which frees the slot that `old` still refers
  // to.
  Engine::Step(kFrame);
  // Thousands more objects: the table moves, and the freed slot is handed out again.
  std::vector<Ref<GameObject>> many;
  for (int i = 0; i < 5000; ++i) many.emplace_back(GameObject::Create("Many"));
  // The stale handle must stay absent even when its slot holds a new object, while the handle to
  // the survivor must still lead to the same address.
  EXPECT_EQ(kept.get(), first);
  EXPECT_FALSE(old);
  for (const Ref<GameObject>& r : many) ASSERT_TRUE(r);
  EXPECT_EQ(many.back()->name(), "Many");
  Ref<GameObject> none;
  EXPECT_FALSE(none);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  // One frame brings game time to about 0.0167 s, short of 0.03, so the object lives on. The
  // second brings it to about 0.0333 s and the object goes.
  Destroy(go, 0.03f);
  Engine::Step(kFrame);
  EXPECT_TRUE(ref);
  Engine::Step(kFrame);
  EXPECT_FALSE(ref);
}

class SelfDestroyer : public Component {
 public:
  // The object is condemned while AddComponent is still working on it, so that call has to cope
  // with an owner that is already marked as destroyed.
  void Awake() override { Destroy(gameObject()); }
  void Start() override { Journal().push_back("SelfDestroyer.Start"); }
};

TEST(Lifecycle, DestroyingFromOwnAwakeWorks) {
  GameObject* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  go->AddComponent<SelfDestroyer>();
  EXPECT_FALSE(ref);
  Engine::Step(kFrame);
  // Start never comes, since the object was condemned before its first frame.
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(World::objectCount(), 0);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObjectAndTransformIsRefused) {
  GameObject* go = GameObject::Create("A");
  auto* p = go->AddComponent<Probe>();
  Destroy(p);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  Engine::Step(kFrame);
  // The component left over is the Transform.
  EXPECT_EQ(go->components().size(), 1u);
  LogCapture log;
  // An object cannot exist without its Transform, so the request is logged as an error and has no
  // effect, even after a frame.
  Destroy(go->transform());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform of 'A'"));
  Engine::Step(kFrame);
  EXPECT_NE(go->transform(), nullptr);
}

struct Marker : Component {};
struct Other : Component {};

TEST(Lookups, PreOrderDepthFirstInAddOrderAndInactiveOnlyWhenAsked) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* a1 = GameObject::Create("A1", a->transform());
  GameObject* b = GameObject::Create("B", root->transform());
  // B gets its Marker before A1 does, so a search that followed creation order of components would
  // return mb first. The expected order follows the tree: Root, A, A1, B.
  auto* mb = b->AddComponent<Marker>();
  auto* ma1 = a1->AddComponent<Marker>();
  auto* ma1b = a1->AddComponent<Marker>();
  auto all = root->GetComponentsInChildren<Marker>();
  EXPECT_EQ(all, (std::vector<Marker*>{ma1, ma1b, mb}));
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma1);
  // Switching off A hides both Markers of A1, which leaves mb as the only match unless inactive
  // objects are asked for.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), mb);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma1);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
  a->SetActive(true);
  auto* mr = root->AddComponent<Marker>();
  // The upward search begins at the object itself and takes its first match. A has no Marker of
  // its own, so its search goes on to Root.
  EXPECT_EQ(a1->GetComponentInParent<Marker>(), ma1);
  EXPECT_EQ(a->GetComponentInParent<Marker>(), mr);
  EXPECT_EQ(a->GetComponentInParent<Other>(), nullptr);
  // Root's Marker was added last but is found first, again because tree order decides. The count
  // of 4 is ma1, ma1b, mb and mr.
  EXPECT_EQ(FindObjectOfType<Marker>(), mr);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 4u);
  EXPECT_EQ(Find("A1"), a1);
  EXPECT_EQ(Find("Root/A/A1"), a1);
  // Find skips inactive objects for a bare name and for a full path alike.
  a->SetActive(false);
  EXPECT_EQ(Find("A1"), nullptr);
  EXPECT_EQ(Find("Root/A/A1"), nullptr);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {
using namespace engine;

TEST(Lifecycle, ComponentDisabledBeforeItsFirstFrameGetsStartOnlyOnceEnabled) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  // Disabled while the object is still inactive, so the first activation finds a component that
  // can wake but not enable.
  p->SetEnabled(false);
  go->SetActive(true);  // Awake runs even for a disabled component
  Engine::Step(kFrame);
  EXPECT_EQ(Journal(), (Lines{"A.Awake"}));
  p->SetEnabled(true);
  Engine::Step(kFrame);
  // Toggled after Start has run: the journal gains an OnDisable and OnEnable pair but no second
  // Start. The two updates come from the two frames stepped while enabled.
  p->SetEnabled(false);
  p->SetEnabled(true);
  Engine::Step(kFrame);
  EXPECT_EQ(Journal(), (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnEnable"}));
  EXPECT_EQ(p->updates, 2);
}

}  // namespace
}  // namespace enginetest
