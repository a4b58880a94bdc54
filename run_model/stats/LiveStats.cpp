/*
 * Copies a unit's numbers from another live block, optionally keeping the target's own health, or
 * takes three of them from a unit kind.
 */
#include "run_model/stats/LiveStats.h"

#include "run_model/stats/UnitStats.h"

void LiveStats::Copy(const LiveStats& stats, bool ignore_health) {
  if (!ignore_health) health = stats.health;
  speed = stats.speed;
  damage = stats.damage;
  armor = stats.armor;
  dodge = stats.dodge;
}

void LiveStats::Copy_State(const UnitStats& stats) {
  health = stats.Health;
  speed = stats.Speed;
  damage = stats.Damage;
}
