#include "game/StartupRun.h"

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "platform/startup/FirstScene.h"
#include "platform/startup/StartupScenes.h"

namespace game {
namespace {

// The centre of the agree button on the screen, if the page shows it.
bool AgreeButtonCentre(engine::Vector2& at) {
  engine::GameObject* button = engine::Find("Canvas/Page/Agree");
  auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !button->activeInHierarchy()) return false;
  engine::Vector2 corners[4];
  rect->GetScreenCorners(corners);
  at = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  return true;
}

}  // namespace

std::string StartupSource() {
  const std::string url = FirstScene::DocumentUrl();
  return url.empty() ? "shipped" : url;
}

std::shared_ptr<const StartupState> RunStartup(bool agree, engine::FrameClock& clock, std::function<void()> menuBuild) {
  auto state = std::make_shared<StartupState>();
  engine::SceneManager::SetBuildList(StartupScenes::BuildList([state, menuBuild] {
    state->menuBuilt = true;
    state->menuFrame = engine::Time::frameCount();
    if (menuBuild) menuBuild();
  }));
  engine::SceneManager::LoadScene(0);
  engine::Engine::Run(clock, 1);
  if (!agree) return state;

  // A consent given before (a save file) has passed the page on already.
  engine::Vector2 at;
  if (AgreeButtonCentre(at)) {
    std::shared_ptr<engine::ScriptedInput> input = engine::ScriptedInput::Install();
    input->PointerDown(0, at);
    engine::Engine::Run(clock, 1);
    input->PointerUp(0);
    engine::Engine::Run(clock, 1);
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!state->menuBuilt && !engine::Engine::hasQuit() && std::chrono::steady_clock::now() < until) {
    engine::Engine::Run(clock, 1);
    // A fetch goes on in real time: let it, rather than spin through frames.
    if (engine::WebRequest::activeCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return state;
}

}  // namespace game
