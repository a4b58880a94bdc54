#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class UICardBase;
class UiClicker;

// One stay in the shop, as the headless run reports it.
struct ShopVisit {
  int wave = 0;  // the wave just cleared, counted from 1
  std::vector<std::string> bought;
  int rerolls = 0;
  int materialsLeft = 0;
};

// The built-in player's rule in the shop: buy, left to right, each offer the
// currency covers and the page allows, then press continue; all by clicks.
class ShopPolicy {
 public:
  // Called once each time the page closes after a visit.
  std::function<void(const ShopVisit&)> OnVisit;

  // Once a frame; true while the shop is open (the finger is the shop's).
  bool Step(UiClicker& clicker);

 private:
  bool m_InVisit = false;
  ShopVisit m_Visit;
  engine::Ref<UICardBase> m_Pending;
  std::string m_PendingName;
  // Slots whose click bought nothing this visit: not tried again.
  std::vector<int> m_Refused;
  int m_PendingSlot = -1;
  int m_ContinueTries = 0;
};
