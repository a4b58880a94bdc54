/*
 * Asks CardLocks for a weapon's lock state and builds its tooltip: effective stats are worked out
 * from the card's base stats, types and effects, then describe themselves against those base
 * stats.
 */
#include "run_model/cards/WeaponCard.h"

#include "engine/io/Log.h"
#include "run_model/cards/CardLocks.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

bool WeaponCard::IsLock() const { return CardLocks::LockedUnlessSet(ItemName, WeaponDefaultLock); }

std::string WeaponCard::GetWeaponStatsText() const {
  if (Stats == nullptr) {
    engine::Log::Error("WeaponCard " + ItemName + ": no weapon stats, the tooltip stays empty");
    return {};
  }
  // AttackType has to agree with the class Stats points to, since the dynamic_cast in either
  // branch gives null for the other kind.
  if (AttackType == ::AttackType::SHOOT) {
    auto effective = WeaponService::InitRangedStats(dynamic_cast<const RangedWeaponStats*>(Stats), CardNumber,
                                                    &CardTypes, &Effects, false);
    return effective->GetText(*Stats);
  }
  auto effective = WeaponService::InitMeleeStats(dynamic_cast<const MeleeWeaponStats*>(Stats), CardNumber, &CardTypes,
                                                 &Effects, false);
  return effective->GetText(*Stats);
}
