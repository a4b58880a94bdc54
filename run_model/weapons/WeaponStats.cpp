/*
 * Turns a weapon's effective numbers into coloured tooltip text set against its base record, and
 * looks up a numeric field by the name effects use. GetText joins the pieces in a fixed order; the
 * pieces are virtual, so a derived record can replace one and keep the layout. The lookup runs
 * Describe with a visitor that keeps the address of the matching field.
 */
#include "run_model/weapons/WeaponStats.h"

#include <string>
#include <type_traits>

#include "engine/io/Format.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/text/GameText.h"
#include "run_model/weapons/WeaponService.h"

namespace {

// Finds the field `Describe` names `name` for effects.
class PropertyFinder {
 public:
  PropertyFinder(WeaponStats& stats, std::string_view name) : stats_(stats), name_(name) {}

  // Fields described without a property name are skipped, so Recoil and the lists cannot be
  // reached by name.
  template <class C, class T>
  void Field(const char*, T C::*) {}
  template <class C, class T>
  void Field(const char* /*key*/, T C::*field, const char* property) {
    Property(property, field);
  }
  template <class C, class T>
  void Property(const char* property, T C::*field) {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "a numeric property is an int or a float");
    // The first match wins, and it is made on the property name, not the data key: "Damage" finds
    // the field, "damage" does not.
    if (found || name_ != property) return;
    if constexpr (std::is_same_v<T, int>) {
      found.intValue = &(stats_.*field);
    } else {
      found.floatValue = &(stats_.*field);
    }
  }

  WeaponStats::NumericProperty found;

 private:
  WeaponStats& stats_;
  std::string_view name_;
};

}  // namespace

// The pointer returned aims into this record, so it must not outlive it, and writing through it
// changes the record itself. Fields added by a derived class are not visited, because this is the
// Describe of WeaponStats.
WeaponStats::NumericProperty WeaponStats::FindNumericProperty(std::string_view name) {
  PropertyFinder finder(*this, name);
  Describe(finder);
  return finder.found;
}

std::string WeaponStats::GetText(const WeaponStats& stats) {
  m_Builder.clear();
  m_Builder += Label("Txt_GameUI_Damage");
  m_Builder += " : ";
  m_Builder += GetDamageText(stats);
  m_Builder += "\r\n";
  m_Builder += Label("Txt_GameUI_Critical");
  m_Builder += " : ";
  m_Builder += GetCritDamageText(stats);
  m_Builder += GetCritChanceText(stats);
  m_Builder += "\r\n";
  m_Builder += Label("Txt_GameUI_Cooldown");
  m_Builder += " : ";
  m_Builder += GetCooldwonText(stats);
  m_Builder += "\r\n";
  // From here the pieces bring their own label and line end, so one that returns empty text leaves
  // no blank line.
  m_Builder += GetKnockbackText(stats);
  m_Builder += GetRangeText(stats);
  m_Builder += GetBouncingText(stats);
  m_Builder += GetPiercingText(stats);
  m_Builder += GetLifestealText(stats);
  return m_Builder;
}

std::string WeaponStats::GetDamageText(const WeaponStats&) { return {}; }

std::string WeaponStats::GetCritDamageText(const WeaponStats& stats) {
  return engine::Format("X{0}", engine::Format(GetColor(critDamage, stats.critDamage), critDamage));
}

std::string WeaponStats::GetCritChanceText(const WeaponStats& stats) {
  const int percent = ExtensionsStatic::FloatToInt(critChance * 100.0f);
  return engine::Format(" ({0}%) ", engine::Format(GetColor(critChance, stats.critChance), percent));
}

std::string WeaponStats::GetCooldwonText(const WeaponStats&) { return {}; }

std::string WeaponStats::GetKnockbackText(const WeaponStats& stats) {
  if (knockback < 1) return {};
  return Label("Txt_Stats_Name_Knockback") + " : " +
         engine::Format(GetColor(static_cast<float>(knockback), static_cast<float>(stats.knockback)), knockback) +
         "\r\n";
}

std::string WeaponStats::GetRangeText(const WeaponStats& stats) {
  std::string s = engine::Format(GetColor(static_cast<float>(maxRange), static_cast<float>(stats.maxRange)), maxRange);
  if (maxRange != stats.maxRange) s += " | " + engine::Format(init, stats.maxRange);
  return Label("Txt_Stats_Name_Range") + " : " + s + "\r\n";
}

std::string WeaponStats::GetBouncingText(const WeaponStats&) { return {}; }
std::string WeaponStats::GetPiercingText(const WeaponStats&) { return {}; }

std::string WeaponStats::GetLifestealText(const WeaponStats& stats) {
  if (lifeSteal <= 0.0f) return {};
  return Label("Txt_GameUI_LifeSteal") + " : " +
         engine::Format(GetColor(lifeSteal, stats.lifeSteal), engine::FormatPercent(lifeSteal, 0)) + "\r\n";
}

// Larger counts as better. A cooldown of 30 against 60 is passed as -30 and -60, so the shorter
// one takes the better colour.
std::string WeaponStats::GetColor(float value, float base_value) const {
  if (value > base_value) return col_pos;
  if (value != base_value) return col_neg;
  return col_neutral;
}

// With 12 damage against a base of 10 and three projectiles the text reads 12X3| 10X3, then the
// scaling icons in brackets. When damage equals the base, the part after the bar is left out.
std::string WeaponStats::GetDamageTextWithScalingStats(const WeaponStats& stats, int nb_projectiles) {
  std::string s = engine::Format(GetColor(static_cast<float>(damage), static_cast<float>(stats.damage)), damage);
  if (nb_projectiles > 1) s = engine::Format("{0}X{1}", s, nb_projectiles);
  if (damage != stats.damage) {
    const std::string base =
        nb_projectiles > 1 ? engine::Format("{0}X{1}", stats.damage, nb_projectiles) : std::to_string(stats.damage);
    s = engine::Format("{0}| {1}", s, engine::Format(init, base));
  }
  return engine::Format("{0} ({1})", s, WeaponService::GetScalingStatsIcons(ScalingStats));
}

std::string WeaponStats::Label(std::string_view term) const { return engine::Format(col, GameText::Translate(term)); }
