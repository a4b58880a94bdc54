/*
 * Checks the conversions between world, viewport and screen space, the choice of main camera, the
 * safe area and the camera that follows a target. The screen size is static state: some tests set
 * it, while others count on 1136 x 640 without setting it. The follow tests share a fixture with
 * one camera, one rig and one player; each moves the player or changes the bounds, steps the
 * engine and reads where the camera ended up. Expected positions are worked out from the half
 * view, which is the orthographic size upwards and that size times the aspect across.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Screen.h"
#include "engine/time/Engine.h"

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(Vector3 got, Vector3 want, float tolerance, const char* what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// The size is half the visible height in world units. The tag matters because Camera::main()
// prefers a camera that carries it over an untagged one.
Camera* MakeCamera(Vector3 at, float size) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(at);
  auto* cam = go->AddComponent<Camera>();
  cam->SetOrthographicSize(size);
  return cam;
}

TEST(Camera, ViewportAndScreenPointsOfAnOffsetCamera) {
  Screen::SetResolution(1200, 600);
  Camera* cam = MakeCamera({100, 50, -10}, 300);  // sees 1200 x 600 world units: one unit a pixel
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
  ExpectNear(cam->WorldToViewportPoint({100, 50, 0}), {0.5f, 0.5f, 10}, 1e-5f, "centre");
  // The half view is 300 high and 300 * 2 = 600 wide, so the upper right corner lies at (100 +
  // 600, 50 + 300). The third component is the depth in front of the camera: 0 - (-10) = 10.
  ExpectNear(cam->WorldToViewportPoint({700, 350, 0}), {1, 1, 10}, 1e-5f, "upper right");
  ExpectNear(cam->WorldToViewportPoint({-500, -250, 0}), {0, 0, 10}, 1e-5f, "lower left");
  ExpectNear(cam->WorldToScreenPoint({-500, -250, 0}), {0, 0, 10}, 1e-3f, "screen origin at the lower left");
  ExpectNear(cam->ScreenToWorldPoint({600, 300, 10}), {100, 50, 0}, 1e-3f, "screen centre");
  ExpectNear(cam->ScreenToWorldPoint({1200, 0, 0}), {700, -250, -10}, 1e-3f, "lower right, z 0 is the camera's plane");
  EXPECT_EQ(Camera::main(), cam);
}

TEST(Camera, ConversionsRoundTrip) {
  Screen::SetResolution(1136, 640);
  // Size 345 shows 690 units over 640 pixels, so pixels and units do not line up and a mix-up of
  // the two scales cannot cancel out.
  Camera* cam = MakeCamera({-37.5f, 812.25f, -10}, 345);
  // The third point has a depth of 15 rather than 10, and the last is the camera's own position at
  // depth 0. Both must survive the trip, because depth is carried along and does not scale x or y.
  const Vector3 worlds[] = {{0, 0, 0}, {-1200, 700, 0}, {3.25f, -999.5f, 5}, {-37.5f, 812.25f, -10}};
  for (Vector3 w : worlds) {
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w)), w, 1e-3f, "world → viewport → world");
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w, 1e-3f, "world → screen → world");
  }
  const Vector3 screens[] = {{0, 0, 10}, {1136, 640, 10}, {17, 603, 0}, {568, 320, 3}};
  for (Vector3 s : screens) {
    ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 1e-2f, "screen → world → screen");
    ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(s)), s, 1e-3f, "screen → viewport → screen");
  }
  // A camera drawing to the right half of the screen, turned a quarter turn.
  cam->SetRect({0.5f, 0, 0.5f, 1});
  cam->transform()->SetRotation(90);
  // The right half starts at pixel 568 and is 568 wide, so its centre is at 568 + 284 = 852.
  // Rotation leaves the centre where it is, so this line checks the rectangle alone.
  ExpectNear(cam->WorldToScreenPoint({-37.5f, 812.25f, 0}), {852, 320, 10}, 1e-2f, "centre of the right half");
  for (Vector3 w : worlds)
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w, 1e-2f, "turned, half screen");
  // Turned a quarter turn anticlockwise, the camera's up is world −x: a point
  // 100 units to the world's right shows below the centre.
  EXPECT_NEAR(cam->WorldToViewportPoint({-37.5f + 100, 812.25f, 0}).y, 0.5f - 100 / 690.0f, 1e-5f);
}

TEST(Camera, OutOfViewIsOutsideZeroToOne) {
  Camera* cam = MakeCamera({0, 0, -10}, 320);  // 568 x 320 half extents at 1136 x 640
  // The points sit on either side of the right edge at 568: x = 560 maps to 0.5 + 560 / 1136,
  // about 0.993, and x = 580 to about 1.011. Points outside the view are not clamped, so callers
  // can test for visibility with the range 0 to 1.
  Vector3 inside = cam->WorldToViewportPoint({560, -310, 0});
  Vector3 outside = cam->WorldToViewportPoint({580, 0, 0});
  EXPECT_TRUE(inside.x >= 0 && inside.x <= 1 && inside.y >= 0 && inside.y <= 1);
  EXPECT_GT(outside.x, 1);
}

// A bad size is handled differently on the two ways in. The setter keeps the current value, here
// 320, while a size read from a template is checked when the copy runs and is replaced by 5.
TEST(Camera, BadSizesAreLoggedAndKept) {
  LogCapture log;
  Camera* cam = MakeCamera({0, 0, -10}, 320);
  cam->SetOrthographicSize(-4);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 320);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Camera on \"Main Camera\": orthographic size -4 is not usable; keeping 320"));
  // From a template document, checked when the copy runs.
  auto doc = nlohmann::json::parse(R"({"name": "Cam", "components": [
      {"type": "Camera", "fields": {"orthographicSize": 0}}]})");
  auto cam2 = Template::FromJson(doc, "cam.json");
  ASSERT_TRUE(cam2);
  GameObject* copy = Instantiate(cam2->root());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Camera on \"Cam\": orthographic size 0 is not usable; 5 is used"));
  EXPECT_FLOAT_EQ(copy->GetComponent<Camera>()->orthographicSize(), 5);
  // One zero side is enough for the resolution to be turned down, so the width stays at 1136.
  Screen::SetResolution(0, 480);
  EXPECT_EQ(Screen::width(), 1136);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Screen: resolution 0 x 480"));
}

// The untagged camera is main only while no usable tagged one exists, even though it was created
// first. Disabling the component and deactivating its object both take a camera out of the choice,
// and with none left the result is null, which callers have to expect.
TEST(Camera, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
  GameObject* ui = GameObject::Create("UI Camera");
  Camera* uiCam = ui->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), uiCam);
  Camera* main = MakeCamera({0, 0, -10}, 5);
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), uiCam);
  ui->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Screen, SafeAreaFollowsTheScreenUntilSetAndIsClippedToIt) {
  EXPECT_EQ(Screen::width(), 1136);
  EXPECT_EQ(Screen::height(), 640);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1136, 640}));
  // No safe area has been set yet, so it still covers the whole screen and grows with the new
  // resolution.
  Screen::SetResolution(2400, 1080);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 2400, 1080}));
  Screen::SetSafeArea({96, 0, 2400, 1080});  // a notch on the left, too wide a rectangle
  // The right edge would be at 96 + 2400 = 2496, past the screen's 2400, so the width is cut to
  // 2400 - 96 = 2304 and the left edge stays.
  EXPECT_EQ(Screen::safeArea(), (Rect{96, 0, 2304, 1080}));
  LogCapture log;
  // A negative width is logged and ignored; the area set before it stays in force.
  Screen::SetSafeArea({0, 0, -5, 10});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Screen: safe area"));
  EXPECT_EQ(Screen::safeArea(), (Rect{96, 0, 2304, 1080}));
}

class FollowCameraTest : public ::testing::Test {
 protected:
  // The rig is given a target but no camera. The one it moves is the tagged camera made just
  // before it, the only one in the fixture.
  void SetUp() override {
    cam = MakeCamera({0, 0, -10}, 320);  // half view 568 x 320
    rig = GameObject::Create("Rig")->AddComponent<FollowCamera>();
    player = GameObject::Create("Player");
    rig->SetFollow(player->transform());
  }
  Vector3 At() const { return cam->transform()->position(); }
  Camera* cam = nullptr;
  FollowCamera* rig = nullptr;
  GameObject* player = nullptr;
};

TEST_F(FollowCameraTest, FollowsTheTargetEveryFrameKeepingItsDepth) {
  // The player's z of 3 must not reach the camera, which would otherwise leave its plane at -10.
  player->transform()->SetPosition({250, -80, 3});
  Engine::Step(kFrame);
  ExpectNear(At(), {250, -80, -10}, 1e-4f, "on the player");
}

TEST_F(FollowCameraTest, StaysInsideTheBoundsObjectAndGrowsWithItsScale) {
  GameObject* bounds = GameObject::Create("CameraBounds");
  // The rectangle is scaled by the transform it is given with. With a half view of 568 x 320 the
  // camera's centre may range over -432 to 432 across and -280 to 280 upwards, so a player at
  // (900, 550) leaves it at (432, 280).
  rig->SetBounds(bounds->transform(), Rect::MinMaxRect(-1000, -600, 1000, 600));
  player->transform()->SetPosition({900, 550, 0});
  Engine::Step(kFrame);
  ExpectNear(At(), {1000 - 568, 600 - 320, -10}, 1e-3f, "held at the corner");
  player->transform()->SetPosition({-900, 0, 0});
  Engine::Step(kFrame);
  ExpectNear(At(), {-1000 + 568, 0, -10}, 1e-3f, "held at the left edge");
  // Scaling by 1.5 widens the bounds to -1500 to 1500, so the centre may go as far as -1500 + 568
  // = -932 and the player at -900 is reached. The scale is picked up on the next step without
  // another SetBounds.
  bounds->transform()->SetLocalScale({1.5f, 1.5f, 1});  // a bigger arena
  Engine::Step(kFrame);
  ExpectNear(At(), {-900, 0, -10}, 1e-3f, "free again inside the larger bounds");
  EXPECT_EQ(rig->bounds(), Rect::MinMaxRect(-1500, -900, 1500, 900));
}

TEST_F(FollowCameraTest, ViewWiderThanTheBoundsIsCentredOnThem) {
  rig->SetBounds(Rect::MinMaxRect(-500, -1000, 700, 1000));  // 1200 wide, the view 1136: fits
  player->transform()->SetPosition({600, 900, 0});
  Engine::Step(kFrame);
  ExpectNear(At(), {700 - 568, 1000 - 320, -10}, 1e-3f, "fits");
  // The limits now cross: the lowest centre would be -400 + 568 = 168 and the highest 600 - 568 =
  // 32. The middle, (-400 + 600) / 2 = 100, is used instead. The axes are handled separately, so y
  // is still held at 680.
  rig->SetBounds(Rect::MinMaxRect(-400, -1000, 600, 1000));  // 1000 wide: too narrow
  Engine::Step(kFrame);
  ExpectNear(At(), {100, 1000 - 320, -10}, 1e-3f, "centred across");
  rig->ClearBounds();
  Engine::Step(kFrame);
  ExpectNear(At(), {600, 900, -10}, 1e-3f, "unbounded");
}

// Destroying the target must not pull the camera to the origin or stop the rig from stepping.
// follow() then reads as null.
TEST_F(FollowCameraTest, ALostTargetLeavesTheCameraWhereItIs) {
  player->transform()->SetPosition({40, 40, 0});
  Engine::Step(kFrame);
  Destroy(player);
  Engine::Step(kFrame);
  Engine::Step(kFrame);
  ExpectNear(At(), {40, 40, -10}, 1e-4f, "kept");
  EXPECT_EQ(rig->follow(), nullptr);
}

}  // namespace
