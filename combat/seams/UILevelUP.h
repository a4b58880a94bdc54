#pragma once

#include <functional>
#include <vector>

// STAND-IN for the level-up page: records the tips it was asked to show, and
// opening it hands over to whoever installed a handler (the whole-run harness
// or a test); without one a debug match leaves at once, as through the shop,
// and any other stays on the page until the test leaves.
class UILevelUP {
 public:
  struct BoxTip {
    int count;
    bool legendary;
  };
  // The count of boxes waiting and whether the newest is a legendary one.
  static void UpdateGetBoxTip(int count, bool is_legendary);
  static const std::vector<BoxTip>& BoxTips();
  // The count of level-up choices waiting.
  static void UpdateLevelUpTip(int count);
  static const std::vector<int>& LevelUpTips();

  static void SetPageActive(bool active);
  static int PageOpenings();
  // Called instead of leaving at once when the page opens; cleared by the test reset.
  static std::function<void()> PageHandler;
  // What happens without a handler; the match installs it (a debug match
  // goes straight through the page and the shop, any other waits).
  static std::function<void()> NoPage;
};
