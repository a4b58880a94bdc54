#pragma once

class UnitStats;

// The current stat block of one unit.
class LiveStats {
 public:
  int health = 0;
  int speed = 0;
  int damage = 0;
  int armor = 0;
  float dodge = 0.0f;

  void Copy(const LiveStats& stats, bool ignore_health);
  // Health, speed and damage of a unit kind; armour and dodge stay.
  void Copy_State(const UnitStats& stats);
};
