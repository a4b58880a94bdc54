#pragma once

#include <functional>

#include "engine/core/Component.h"

// STAND-IN for the watch-ads dialog: records what it was told to show and
// keeps its two answers, which a test (or the whole-run harness) presses.
class ADBuyUI : public engine::Component {
 public:
  struct Counts {
    int need = 0;
    int watched = 0;
    int left = 0;
    int perRun = 0;
  };
  void InitADData(int need, int watched, int left, int per_run, std::function<void()> yes, std::function<void()> no);
  void UpdateADText(int need, int watched, int left, int per_run);
  void Hide();
  bool IsShow() const { return m_Shown; }

  // The player's answers; nothing happens while the dialog is hidden.
  void PressYes();
  void PressNo();

  // Called once the dialog shows (the whole-run harness answers through it);
  // cleared by the test reset.
  static inline std::function<void(ADBuyUI&)> ShownHandler;

  Counts shown;
  int inits = 0;
  int updates = 0;

 private:
  bool m_Shown = false;
  std::function<void()> m_Yes, m_No;
};
