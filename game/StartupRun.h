#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class FrameClock;
}  // namespace engine

namespace game {

// How far the start-up chain went.
struct StartupState {
  bool menuBuilt = false;
  int menuFrame = -1;
};

// Sets the game's build list (Privacy, Startup, Menu, GameLevel; `menuBuild`
// runs when the menu's objects are made) and loads scene 0 in one frame.
// With `agree`, presses the consent page's agree button through scripted
// input, as a player would, and steps frames until the menu is built (or a
// minute of real time has passed while the configuration is fetched).
std::shared_ptr<const StartupState> RunStartup(bool agree, engine::FrameClock& clock, std::function<void()> menuBuild);

// Where the configuration document comes from: its address, or "shipped".
std::string StartupSource();

}  // namespace game
