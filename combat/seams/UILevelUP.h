#pragma once

#include <vector>

// STAND-IN for the level-up page: records the box tips it was asked to show.
class UILevelUP {
 public:
  struct BoxTip {
    int count;
    bool legendary;
  };
  // The count of boxes waiting and whether the newest is a legendary one.
  static void UpdateGetBoxTip(int count, bool is_legendary);
  static const std::vector<BoxTip>& BoxTips();
};
