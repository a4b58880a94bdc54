#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WeaponCard;

// STAND-IN for a weapon the player carries: it takes its card, counts the
// calls the player makes and keeps the cooldown the player may shorten.
class WeaponBase : public engine::Component {
 public:
  // The card this weapon was enabled for.
  WeaponCard* WeaponStats = nullptr;
  // Ticks of 1/60 s until the next attack is allowed.
  float CurrentCooldown = 0.0f;

  // Activates the object and takes the card's cooldown as a new wave does.
  virtual void WeaponEnable(WeaponCard* card);
  virtual void InitWeaponStats(bool at_wave_begin);
  virtual void OnUpdate();
  virtual void OnFixedUpdate();

  int enableCalls = 0;
  int initStatsCalls = 0;
  // The step number of the last call, from one counter every weapon shares,
  // so the order the player steps its weapons in can be read back.
  int lastUpdateStep = 0;
  int lastFixedUpdateStep = 0;
};

// STAND-IN for the weapon service's ring layout: records the lists it was
// given; the weapons stay where they were made.
struct WeaponServiceSlots {
  static void SetWeaponsPos(const std::vector<engine::Ref<WeaponBase>>& weapons);
  static std::vector<int> LaidOut;  // the length of each list laid out
};
