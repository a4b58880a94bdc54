#pragma once

#include <vector>

#include "combat/audio/AudioManager.h"
#include "engine/core/Component.h"

class WeaponCard;

// What the card widgets need of the shop page, which sits above them: its
// recycle clips and the combining of two held copies. The page derives from it.
class UICardShop : public engine::Component {
 public:
  // The shop of the loaded scenes, found on first use and kept while alive.
  static UICardShop* Instance();
  static void ClearInstance();

  std::vector<AudioManager::Clip> RecycleSounds;

  virtual void OnItemCombineButtonPressed(WeaponCard* weapon) = 0;
};
