/*
 * Gives access to the scene's shop through SceneSingleton and notes combine requests in call
 * order, repeats included.
 */
#include "interface/seams/UIInGameShop.h"

#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

UIInGameShop* UIInGameShop::Instance() { return SceneSingleton<UIInGameShop>::Get(); }
void UIInGameShop::ClearInstance() { SceneSingleton<UIInGameShop>::Clear(); }

void UIInGameShop::OnItemCombineButtonPressed(CardBase* card) { combineRequests.push_back(card); }

void RegisterUIInGameShopTypes() {
  ARENA_REGISTER_TYPE(UIInGameShop);
  // Lets the scene caches drop the remembered shop through ClearInstance.
  SceneCaches::Register("UIInGameShop", &UIInGameShop::ClearInstance);
}
