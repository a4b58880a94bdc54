/*
 * Works through MainService's queued boxes and level-ups with fixed picks, then opens the shop,
 * and hangs that sequence on PageHooks::OpenLevelUpPage. Boxes go first, so their items are
 * already in RunData when the upgrades are drawn. The shop comes last, after both queues have been
 * emptied.
 */
#include "game/BetweenWaves.h"

#include <array>

#include "combat/base/PageHooks.h"
#include "combat/loot/PickupBase.h"
#include "combat/match/MainService.h"
#include "engine/io/Log.h"
#include "interface/shop/UIInGameShop.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"

void MakeLevelUpChoices() {
  ItemService* items = ItemService::Instance();
  MainService* services = MainService::Instance();
  if (!items || !services) return;
  while (!services->ConsumablesToProcess.empty()) {
    const PickupType kind = services->ConsumablesToProcess.front();
    // Popped before processing, so a box that yields no card still leaves the queue and the loop
    // ends.
    services->ConsumablesToProcess.pop_front();
    if (PropCard* card = items->ProcessItemBox(RunData::GameWave, kind)) {
      RunData::AddItem(card);
      EventHelper::DispatchUpdateStats();
    }
  }
  // Each level's offer is handed to the next draw. With levels 3 and 4 queued, level 3 gets four
  // nulls and level 4 gets level 3's cards.
  std::array<LevelUpCard*, 4> old{};
  while (!services->UpgradesToProcess.empty()) {
    const int level = services->UpgradesToProcess.front();
    services->UpgradesToProcess.pop_front();
    old = items->GetUpgrades(level, old);
    for (LevelUpCard* card : old) {
      // Empty slots are passed over: {null, B, C, D} equips B.
      if (!card) continue;
      card->EquipThis();
      EventHelper::DispatchUpdateStats();
      break;
    }
  }
}

void OpenShopAfterLevelUp() {
  UIInGameShop* shop = UIInGameShop::Instance();
  if (!shop) {
    engine::Log::Error("BetweenWaves: the scene holds no shop page; the match cannot go on");
    return;
  }
  shop->ShowShopPage();
  // The stats panel beside the offers, as the level-up page leaves it shown;
  // after the opening, which wakes the page's parts (a debug match has left already).
  if (!shop->IsOpen()) return;
  if (shop->m_AttributesPage)
    shop->m_AttributesPage->ShowPage(true);
  else
    engine::Log::Warning("BetweenWaves: the shop page names no stats panel (AtrributePage)");
}

void InstallBetweenWavesHandler() {
  PageHooks::OpenLevelUpPage = [] {
    MakeLevelUpChoices();
    OpenShopAfterLevelUp();
  };
}
