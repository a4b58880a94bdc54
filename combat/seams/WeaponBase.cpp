// STAND-IN: deleted by the weapons' own work.
#include "combat/seams/WeaponBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/weapons/WeaponStats.h"

std::vector<int> WeaponServiceSlots::LaidOut;

namespace {
// Shared by both kinds of step and all weapons: two weapons updated and then one fixed step give
// 1, 2, 3. A stored 0 means never stepped.
int steps = 0;
}  // namespace

void WeaponBase::WeaponEnable(WeaponCard* card) {
  ++enableCalls;
  // The card must be in place before InitWeaponStats, which reads the cooldown from it.
  WeaponStats = card;
  gameObject()->SetActive(true);
  InitWeaponStats(true);
}

void WeaponBase::InitWeaponStats(bool at_wave_begin) {
  ++initStatsCalls;
  // A refresh during a wave leaves the running cooldown alone, and so does a missing card or
  // missing stats.
  if (at_wave_begin && WeaponStats && WeaponStats->Stats)
    CurrentCooldown = static_cast<float>(WeaponStats->Stats->coolDown);
}

void WeaponBase::OnUpdate() { lastUpdateStep = ++steps; }
void WeaponBase::OnFixedUpdate() { lastFixedUpdateStep = ++steps; }

void WeaponServiceSlots::SetWeaponsPos(const std::vector<engine::Ref<WeaponBase>>& weapons) {
  if (LaidOut.size() < 1024) LaidOut.push_back(static_cast<int>(weapons.size()));
}

void RegisterWeaponBaseTypes() {
  ARENA_REGISTER_TYPE(WeaponBase);
  engine::RegisterReset([] {
    steps = 0;
    WeaponServiceSlots::LaidOut.clear();
  });
}
