#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector3.h"

// Where the match reaches into the pages built above it. The level-up page
// installs `OpenLevelUpPage`, `UpdateGetBoxTip` and `UpdateLevelUpTip`; the HUD
// panel installs `GetAssetsWorldPos` and `UpdateHealthUI`. Each installs its
// hooks when it is created and clears them when destroyed, only while they are
// still its own (the owner fields). Until then the page opens nothing, the
// markers and the health display show nothing, and no point is given (coins
// left lying are banked at once). Cleared between tests.
class PageHooks {
 public:
  static std::function<void()> OpenLevelUpPage;
  static std::function<void(int count, bool isLegendaryBox)> UpdateGetBoxTip;
  static std::function<void(int count)> UpdateLevelUpTip;
  static std::function<std::optional<engine::Vector3>()> GetAssetsWorldPos;
  static std::function<void(float currentValue, float maxValue)> UpdateHealthUI;
  static const void* LevelUpPageOwner;
  static const void* BankOwner;

  static void OpenPage() {
    if (OpenLevelUpPage) OpenLevelUpPage();
  }
  static void ShowBoxTip(int count, bool isLegendaryBox) {
    if (UpdateGetBoxTip) UpdateGetBoxTip(count, isLegendaryBox);
  }
  static void ShowLevelUpTip(int count) {
    if (UpdateLevelUpTip) UpdateLevelUpTip(count);
  }
  static std::optional<engine::Vector3> AssetsWorldPos() {
    return GetAssetsWorldPos ? GetAssetsWorldPos() : std::nullopt;
  }
  static void ShowHealth(float currentValue, float maxValue) {
    if (UpdateHealthUI) UpdateHealthUI(currentValue, maxValue);
  }

  static void ClearLevelUpPage() {
    OpenLevelUpPage = nullptr;
    UpdateGetBoxTip = nullptr;
    UpdateLevelUpTip = nullptr;
    LevelUpPageOwner = nullptr;
  }
  static void ClearBank() {
    GetAssetsWorldPos = nullptr;
    UpdateHealthUI = nullptr;
    BankOwner = nullptr;
  }
};
