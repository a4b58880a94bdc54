#pragma once

#include <vector>

#include "combat/seams/AudioManager.h"
#include "engine/core/Component.h"

class CardBase;

// STAND-IN for the shop page: the recycle clips the card widgets play and a
// record of the combine requests of the detail card.
class UIInGameShop : public engine::Component {
 public:
  // The shop of the loaded scenes, found on first use and kept while alive.
  static UIInGameShop* Instance();
  static void ClearInstance();

  std::vector<AudioManager::Clip> RecycleSounds;
  std::vector<CardBase*> combineRequests;

  void OnItemCombineButtonPressed(CardBase* card);
};
