#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/UiClicker.h"

class UIChoicePage;

// The built-in player on the set-up page: it clicks the character's tile,
// watches ads while that character is locked, clicks the weapon's tile, picks
// the difficulty in the drop-down and presses start, each at the control's
// rectangle on screen. A locked difficulty is unlocked first in the run's
// own (in-memory) store, as winning the one below would.
class SetupPilot {
 public:
  struct Choice {
    std::optional<int> character;  // a tile index; none: the first usable character
    int weapon = 0;                // among the chosen character's shown weapon tiles
    int difficulty = 0;
  };
  struct Outcome {
    std::string character, weapon;
    int difficulty = 0;
    bool difficultyUnlocked = false;
    int adsWatched = 0;
  };

  explicit SetupPilot(Choice choice);

  // Once a frame before it runs. False once the pilot gave up (see Fault()).
  bool Step();
  // Start was pressed: the game scene loads next.
  bool Started() const { return m_Stage == Stage::Started; }
  const std::string& Fault() const { return m_Fault; }
  const Outcome& Result() const { return m_Outcome; }

 private:
  enum class Stage { Page, Character, Unlock, Weapon, Open, Option, Start, Started };
  bool Fail(std::string why);

  Choice m_Choice;
  Outcome m_Outcome;
  Stage m_Stage = Stage::Page;
  UiClicker m_Clicker;
  std::string m_Fault;
  int m_Waited = 0;
};
