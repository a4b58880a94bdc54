#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class UICardBase;
class UiClicker;

// One visit of the level-up page, as the headless run reports it.
struct LevelUpVisit {
  int wave = 0;  // the wave just cleared, counted from 1
  std::vector<std::string> boxesTaken;
  std::vector<std::string> upgradesChosen;
};

// The built-in player's rule on the level-up page: take every box's item,
// choose the first upgrade card offered; all by clicks. The page then opens
// the shop by itself.
class LevelUpPolicy {
 public:
  // Called once per opening of the page, when it has closed again.
  std::function<void(const LevelUpVisit&)> OnVisit;

  // Once a frame; true while the page is open (the finger is the page's).
  bool Step(UiClicker& clicker);

 private:
  enum class Pending { None, Box, Upgrade };
  void Report();

  int m_SeenOpenings = 0;
  bool m_InVisit = false;
  bool m_Settled = false;
  bool m_Clicking = false;
  LevelUpVisit m_Visit;
  Pending m_Pending = Pending::None;
  std::string m_PendingName;
  std::size_t m_ItemsBefore = 0;
  std::size_t m_QueueBefore = 0;
  int m_OpeningsBefore = 0;
  int m_Misses = 0;
};
