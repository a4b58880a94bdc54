#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<ArmatureData> Skeleton() {
  auto data = std::make_shared<ArmatureData>("slime");
  data->AddAnimation({"Idle", {{0.5f, {}}}, 0});
  data->AddAnimation({"Shoot", {{0.1f, {}}, {0.1f, {"StartShoot"}}, {0.1f, {"Shoot"}}}, 1});
  data->AddTexture(Texture::Create("slime_atlas", 256, 256));
  return data;
}

struct Rig {
  GameObject* go;
  ArmatureComponent* armature;
  std::vector<std::string> events;
};

void Make(Rig& r) {
  r.go = GameObject::Create("Slime");
  r.armature = r.go->AddComponent<ArmatureComponent>();
  r.armature->SetData(Skeleton());
  r.armature->AddEventListener(ArmatureEvent::kComplete,
                               [&r](const ArmatureEvent& e) { r.events.push_back("complete " + e.name); });
  r.armature->AddEventListener(ArmatureEvent::kFrameEvent,
                               [&r](const ArmatureEvent& e) { r.events.push_back(e.name); });
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Step(kFrame);
}

TEST(ArmatureComponent, TwoPlaysCompleteOnceInTheFrameLoop) {
  Rig r;
  Make(r);
  EXPECT_EQ(r.armature->atlasTexture()->name(), "slime_atlas");
  r.armature->animation().Play("Shoot", 2);
  Frames(60);
  EXPECT_EQ(r.events, (std::vector<std::string>{"StartShoot", "Shoot", "StartShoot", "Shoot", "complete Shoot"}));
}

TEST(ArmatureComponent, StandsStillAtTimeScaleZeroAndWhileInactive) {
  Rig r;
  Make(r);
  r.armature->animation().Play("Shoot");
  Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_TRUE(r.events.empty());
  Time::SetTimeScale(1.0f);
  r.go->SetActive(false);
  Frames(60);
  EXPECT_TRUE(r.events.empty());
  r.go->SetActive(true);
  Frames(30);
  EXPECT_EQ(r.events.back(), "complete Shoot");
}

TEST(ArmatureComponent, CopyPlaysOnItsOwnWithoutTheOriginalsListeners) {
  Rig r;
  Make(r);
  r.armature->animation().SetTimeScale(2.0f);
  GameObject* copy = Instantiate(r.go);
  auto* other = copy->GetComponent<ArmatureComponent>();
  EXPECT_EQ(other->data(), r.armature->data());
  EXPECT_EQ(other->animation().timeScale(), 2.0f);
  other->animation().Play("Shoot");
  Frames(60);
  EXPECT_TRUE(r.events.empty());
  EXPECT_TRUE(other->animation().isCompleted());
}

}  // namespace
