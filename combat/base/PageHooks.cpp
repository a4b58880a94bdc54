/*
 * Defines the shared hook storage and registers a reset that empties both groups, owners included,
 * so no callback from one test reaches the next.
 */
#include "combat/base/PageHooks.h"

#include "engine/core/TestReset.h"

std::function<void()> PageHooks::OpenLevelUpPage;
std::function<void(int, bool)> PageHooks::UpdateGetBoxTip;
std::function<void(int)> PageHooks::UpdateLevelUpTip;
std::function<std::optional<engine::Vector3>()> PageHooks::GetAssetsWorldPos;
std::function<void(float, float)> PageHooks::UpdateHealthUI;
const void* PageHooks::LevelUpPageOwner = nullptr;
const void* PageHooks::BankOwner = nullptr;

void RegisterPageHooksTypes() {
  engine::RegisterReset([] {
    PageHooks::ClearLevelUpPage();
    PageHooks::ClearBank();
  });
}
