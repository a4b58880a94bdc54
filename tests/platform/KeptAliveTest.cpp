/*
 * Checks two start-up components that live beyond one scene: DontDestroy, which keeps the first
 * object and removes later copies, and NetCheck, which covers the screen while there is no
 * network. The DontDestroy test loads scenes that build a second copy. The NetCheck tests
 * instantiate a small JSON template, force the reachability and step frames, then look at the
 * overlay's group, its blink and what a touch would hit.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "platform/StartupTestSupport.h"
#include "platform/startup/DontDestroy.h"
#include "platform/startup/NetCheck.h"

#include <nlohmann/json.hpp>

using namespace startuptest;
using engine::NetworkReachability;

TEST(DontDestroyTest, ALaterCopyIsDestroyedWholeAndTheFirstStays) {
  engine::SceneManager::SetBuildList({{"A", [] {}}, {"B", [] {
                                                       auto* copy = engine::GameObject::Create("Kept");
                                                       // The child makes the copy a small tree, so the test
                                                       // shows that the object goes with its children, not
                                                       // just its component.
                                                       engine::GameObject::Create("Child", copy->transform());
                                                       copy->AddComponent<DontDestroy>();
                                                     }}});
  engine::SceneManager::LoadScene("A");
  // Scene A has to be active before the first object is created, so that loading B is a real scene
  // change for it.
  Step();
  engine::GameObject* first = engine::GameObject::Create("Kept");
  first->AddComponent<DontDestroy>();
  engine::SceneManager::LoadScene("B");
  Step(2);
  EXPECT_EQ(DontDestroy::Instance->gameObject(), first);
  EXPECT_EQ(first->scene().name(), engine::SceneManager::keptAliveScene().name());
  // Nothing of the copy is left in scene B.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);
  // A destroyed copy counts as absent: the next one takes its place.
  engine::Destroy(first);
  // Lets the destruction finish before the next object claims the instance.
  Step();
  engine::GameObject* next = engine::GameObject::Create("Kept");
  next->AddComponent<DontDestroy>();
  EXPECT_EQ(DontDestroy::Instance->gameObject(), next);
}

namespace {

// The overlay as the start-up scene has it, over a button-sized target.
class NetCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1136, 640);
    // The overlay sorts at 100, above the canvas holding the target, and starts transparent and
    // open to touches. Back is anchored from 0 to 1 with no extra size, so it fills the screen.
    // The refs are written from below "Root", while engine::Find further down starts at "Root".
    const nlohmann::json doc = nlohmann::json::parse(R"({"name": "Root", "children": [
      {"name": "Below", "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}}],
       "children": [{"name": "Target", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "Image"}]}]},
      {"name": "NetCheck", "components": [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 100}},
        {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": false}},
        {"type": "NetCheck", "fields": {"m_Canvas": {"ref": "NetCheck", "component": "CanvasGroup"},
                                        "m_Back": {"ref": "NetCheck/Back", "component": "Image"}}}],
       "children": [{"name": "Back", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
         {"type": "Image", "fields": {"color": [0, 0, 0, 0.8]}}]}]}]})");
    auto scene = engine::Template::FromJson(doc, "net check test");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointers
    // below without checks.
    ASSERT_TRUE(scene && scene->root());
    // The pointers are taken from this instance, not from the template it was made from.
    root = engine::Instantiate(scene->root());
    check = root->GetComponentInChildren<NetCheck>();
    group = check->GetComponent<engine::CanvasGroup>();
    back = engine::Find("Root/NetCheck/Back")->GetComponent<engine::Image>();
    target = engine::Find("Root/Below/Target");
  }
  void Reachable(bool yes) {
    // Overrides the reachability so that the result does not depend on the machine's own network.
    engine::Application::SetReachabilityOverride(yes ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : NetworkReachability::NotReachable);
  }
  // The object a touch at the middle of the target would reach, which tells whether the overlay
  // lets touches through.
  engine::GameObject* TouchedAtTarget() { return engine::EventSystem::RaycastObject(Centre(target)); }

  engine::GameObject* root = nullptr;
  NetCheck* check = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* back = nullptr;
  engine::GameObject* target = nullptr;
};

}  // namespace

TEST_F(NetCheckTest, LosingTheNetworkShowsTheOverlayAndBlinksItOnce) {
  Step(2);
  EXPECT_FALSE(check->shown());
  EXPECT_EQ(TouchedAtTarget(), target);

  Reachable(false);
  Step();
  EXPECT_TRUE(check->shown());
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->blocksRaycasts());
  // The full-screen Back now lies over the target and takes its touch.
  EXPECT_EQ(TouchedAtTarget(), back->gameObject());
  EXPECT_TRUE(check->blink().IsActive());
  // Four legs of 0.15 s from the frame it began: down at 0.15 s, back at
  // 0.3 s, and so on; it ends where it began.
  Step(8);
  // At 60 frames a second, 8 frames are about 0.133 s, just before the low point. A straight fade
  // from 0.8 would be near 0.09 here.
  EXPECT_LT(back->color().a, 0.1f);
  Step(9);
  // 17 frames are about 0.283 s, just before the second leg ends, where a straight fade is back at
  // about 0.71.
  EXPECT_GT(back->color().a, 0.7f);
  Step(20);
  // 37 frames are about 0.617 s, past the 0.6 s of the four legs.
  EXPECT_FALSE(check->blink().IsActive());
  EXPECT_FLOAT_EQ(back->color().a, 0.8f);
  // Still offline: no new blink.
  Step(5);
  // The blink belongs to losing the network, not to being offline, so it must not restart on later
  // offline frames.
  EXPECT_FALSE(check->blink().IsActive());

  // The first frame with a network hides it and lets touches through.
  Reachable(true);
  Step();
  EXPECT_FALSE(check->shown());
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_EQ(TouchedAtTarget(), target);

  // Lost again: shown and blinking again.
  Reachable(false);
  Step();
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(check->blink().IsActive());
}
