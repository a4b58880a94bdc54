/*
 * Writes the card texts of a ranged weapon: damage, seconds between shots, bounces and piercing.
 * The last three compare this record with the base record passed in, handing both numbers to
 * GetColor, negated where a smaller one is better. The bounce and piercing texts are empty when
 * the count is 0 or less.
 */
#include "run_model/weapons/RangedWeaponStats.h"

#include "engine/io/Format.h"
#include "engine/math/Mathf.h"
#include "run_model/text/GameText.h"

namespace {

// The ranged numbers of the base record; a base without them compares with a
// fresh ranged record.
const RangedWeaponStats& RangedBase(const WeaponStats& stats) {
  // Static, so that the returned reference outlives the call.
  static const RangedWeaponStats defaults;
  const auto* ranged = dynamic_cast<const RangedWeaponStats*>(&stats);
  return ranged != nullptr ? *ranged : defaults;
}

}  // namespace

std::string RangedWeaponStats::GetDamageText(const WeaponStats& stats) {
  return GetDamageTextWithScalingStats(stats, NbProjectiles);
}

std::string RangedWeaponStats::GetCooldwonText(const WeaponStats& stats) {
  // One timing record serves both totals, so the first must be read before the second Init; it is
  // left holding the base's timing. The cooldown counts ticks of 1/60 s: a recoil of 0.1 and a
  // cooldown of 30 make 0.2 + 0.5 = 0.7 s.
  RangedShootingData.Init(*this, true);
  const float total = RangedShootingData.GetShootingTotalDuration() + static_cast<float>(coolDown) / 60.0f;
  RangedShootingData.Init(stats, true);
  const float base_total = RangedShootingData.GetShootingTotalDuration() + static_cast<float>(stats.coolDown) / 60.0f;
  return engine::Format(GetColor(-total, -base_total), engine::Mathf::Round2(total)) + "s";
}

std::string RangedWeaponStats::GetBouncingText(const WeaponStats& stats) {
  if (Bounce <= 0) return {};
  const RangedWeaponStats& base = RangedBase(stats);
  return ReductionText("Txt_Stats_Name_Bounces", Bounce, base.Bounce, BounceDmgReduction, base.BounceDmgReduction);
}

std::string RangedWeaponStats::GetPiercingText(const WeaponStats& stats) {
  if (Piercing <= 0) return {};
  const RangedWeaponStats& base = RangedBase(stats);
  return ReductionText("Txt_Stats_Name_Piercing", Piercing, base.Piercing, PiercingDmgReduction,
                       base.PiercingDmgReduction);
}

// "count (-reduction% damage)": a smaller reduction is better.
std::string RangedWeaponStats::ReductionText(std::string_view label, int count, int base_count, float reduction,
                                             float base_reduction) const {
  const std::string count_text =
      engine::Format(GetColor(static_cast<float>(count), static_cast<float>(base_count)), count);
  // The fraction is shown times 100: 0.5 becomes 50.
  const std::string reduction_text = engine::Format(GetColor(-reduction, -base_reduction), reduction * 100.0f);
  return Label(label) + " : " +
         engine::Format("{0} (-{1}{2})", count_text, reduction_text, GameText::Translate("Txt_Stats_Name_Damage")) +
         "\r\n";
}
