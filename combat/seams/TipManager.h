#pragma once

#include <vector>

#include "combat/units/HitType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class Unit;

enum class TipType { Health = 0, Damage = 1, LevelUp = 2, Dodge = 3, Harvest = 4, Promote = 5 };

// STAND-IN for the floating combat text: counts the units' damage events it
// hears and writes down the tips asked for instead of showing floating numbers.
class TipManager : public engine::Component {
 public:
  static TipManager* Instance();
  static void ClearInstance();

  void OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float knockback_amount,
                        bool is_crit, float effect_scale, HitType hitType);

  struct Tip {
    TipType type;
    int value;
    engine::Vector3 position;
  };
  void ShowTip(TipType type, int value, engine::Vector3 position);

  int TookDamageHeard = 0;
  std::vector<Tip> Shown;
  int LastValue = 0;
};
