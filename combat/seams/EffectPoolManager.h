#pragma once

#include "combat/units/HitType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"

class CacheSceneRegistry;
class PickupBase;
class Unit;

// STAND-IN for the visual-effect pools: the clean-up flag, the cache scene,
// and a count of the units' damage events heard instead of hit particles.
class EffectPoolManager : public engine::Component {
 public:
  static EffectPoolManager* Instance();
  static void ClearInstance();

  // false when a wave starts (a new "EffectScene", made in `scenes`), true
  // when its clock ran out.
  void SetCleanUpState(bool state, CacheSceneRegistry* scenes = nullptr);
  void ClearCache();
  void OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float knockback_amount,
                        bool is_crit, float effect_scale, HitType hitType);

  // A coin was collected: its effect is counted until the pools land.
  void OnGoldPickedUp(PickupBase* coin) {
    (void)coin;
    ++GoldPickedUpHeard;
  }

  bool m_CleaningUp = false;
  engine::Scene m_EffectScene;
  int clearCacheCalls = 0;
  int TookDamageHeard = 0;
  int LastValue = 0;
  int GoldPickedUpHeard = 0;
};
