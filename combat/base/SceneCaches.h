#pragma once

#include <array>
#include <functional>
#include <string_view>

// The scene singletons whose cached instance is cleared when the match scene
// ends. Each registers its clear at start-up, from whatever folder it lives
// in; the match controller clears them all, in `Order`, when its scene ends.
class SceneCaches {
 public:
  static constexpr std::array<std::string_view, 11> Order = {
      "GameManager",  "TipManager", "UIMatchInfor", "UIPlayerBank", "EffectPoolManager", "ProjectilesPool",
      "UIInGameShop", "UILevelUP",  "AudioManager", "MapMananger",  "MainService"};

  // Called with the class's name. False (and a log line) for a name not in
  // Order or a missing clear.
  static bool Register(std::string_view className, std::function<void()> clear);
  // Runs every registered clear, in Order.
  static void ClearAll();
};
