// Headless demo: steps a small arena scene and prints what happened, one JSON
// object per line.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/MessageQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace demo {
using namespace engine;

void Print(nlohmann::json line) {
  line["frame"] = Time::frameCount();
  line["time"] = std::round(Time::timeAsDouble() * 1000.0) / 1000.0;
  std::printf("%s\n", line.dump().c_str());
}

// Walks towards the arena's centre and leaves when it arrives.
class Walker : public Component {
 public:
  float speed = 2.0f;
  void Start() override { Print({{"event", "spawned"}, {"name", name()}, {"x", transform()->position().x}}); }
  void FixedUpdate() override {
    Vector3 p = transform()->position();
    float step = speed * Time::deltaTime();
    if (p.x <= step) {
      Print({{"event", "arrived"}, {"name", name()}});
      Destroy(gameObject());
      return;
    }
    transform()->SetPosition({p.x - step, p.y, p.z});
  }
  void OnDestroy() override { Print({{"event", "destroyed"}, {"name", name()}}); }
};
ARENA_REGISTER_TYPE(Walker, ARENA_FIELD(speed));

// Spawns walkers from a template on a timed sequence; answers messages.
class Spawner : public Component {
 public:
  void Awake() override {
    walker_ = GameObject::CreateTemplate("Walker");
    walker_->AddComponent<Walker>();
    StartCoroutine("SpawnWave");
  }
  Task SpawnWave() {
    for (int i = 0; i < 3; ++i) {
      GameObject* w = Instantiate(walker_, Vector3{1.0f + static_cast<float>(i), 0, 0}, 0.0f);
      w->SetName("Walker" + std::to_string(i));
      co_await WaitForSeconds(0.5f);
    }
    Print({{"event", "wave spawned"}});
    Invoke("Pause", 0.25f);
  }
  void Pause() {
    Print({{"event", "paused"}});
    Time::SetTimeScale(0);
    StartCoroutine(ResumeLater());
  }
  Task ResumeLater() {
    co_await WaitForSecondsRealtime(0.5f);
    Time::SetTimeScale(1);
    Print({{"event", "resumed"}});
  }
  void OnBridgeMessage(std::string text) { Print({{"event", "message"}, {"text", text}}); }

 private:
  GameObject* walker_ = nullptr;
};
ARENA_REGISTER_TYPE(Spawner, ARENA_METHOD(SpawnWave), ARENA_METHOD(Pause), ARENA_METHOD(OnBridgeMessage));

int Run(bool headless) {
  SceneManager::SetBuildList({{"Arena", [] { GameObject::Create("Spawner")->AddComponent<Spawner>(); }}});
  SceneManager::LoadScene("Arena");
  std::thread bridge([] { MessageQueue::Post("Spawner", "OnBridgeMessage", "hello from another thread"); });
  bridge.join();
  Print({{"event", "start"}, {"headless", headless}});
  ManualClock manual;
  RealClock real;
  FrameClock& clock = headless ? static_cast<FrameClock&>(manual) : real;
  Engine::Run(clock, 240);
  Print({{"event", "end"}, {"objects", World::objectCount()}});
  return 0;
}

}  // namespace demo

int main(int argc, char** argv) {
  bool headless = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) headless = true;
  return demo::Run(headless);
}
