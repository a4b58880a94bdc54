#pragma once

#include <string>
#include <vector>

#include "run_model/MonsterSettings.h"
#include "run_model/SignletonsDataBase.h"
#include "run_model/SuitCardEffect.h"

// The item pools, shop offers and prices, and the art and lists they use.
// Loaded once from "Singletons/ItemService".
class ItemService : public SignletonsDataBase<ItemService> {
 public:
  static constexpr const char* TypeName = "ItemService";

  std::vector<MonsterSettings*> Elites;  // the elite enemies the elite schedule draws from
  std::string PickupTemplate;  // resource path of the pickup template
  std::vector<SuitCardEffect*> Sets;
  std::string StatMaxHpSprite;  // resource paths of sprites
  std::string BoxSprite;
  std::string LegendaryBoxSprite;
  std::string PlayerBodyUI;  // resource path of the player-body preview element
  std::vector<std::string> LevelHeadBackground;  // one sprite per tier
  std::vector<std::string> LevelMaskBackground;

  // Rebuilds the tier pools from the cards unlocked now (at every run reset).
  void InitUnlockedPool();
};
