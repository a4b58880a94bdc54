/*
 * Turns a text key and its arguments into one finished line of rich text. GetText resolves the key
 * to a term and translates it, then gives each argument its plus sign, percent sign and colour,
 * and finally puts the arguments into the template. Two constant tables say which argument
 * positions need a sign or a percent. They are searched with the key as the caller wrote it, not
 * with the term it resolves to.
 */
#include "run_model/text/TextService.h"

#include <climits>

#include "engine/text/Localization.h"
#include "run_model/text/GameText.h"

namespace {

// A lookup result counts only when it is a non-empty translation.
bool TryTranslate(std::string_view term, std::string& out) {
  return engine::Localization::Find(term, &out) == engine::Localization::Lookup::Found;
}

// The result views either the caller's key or the static table, so it must not be kept longer than
// the key.
std::string_view TermOf(std::string_view key) {
  auto it = GameText::LocalizationEffectName.find(key);
  return it == GameText::LocalizationEffectName.end() ? key : std::string_view(it->second);
}

// The argument index of a placeholder "{i}" at `pos` ("{0}", "{12}", never
// "{01}"), or -1.
long long PlaceholderAt(const std::string& text, size_t pos, size_t& length) {
  // `length` is written only on success; on -1 the caller must not use it.
  if (text[pos] != '{') return -1;
  size_t end = pos + 1;
  long long index = 0;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
    index = index * 10 + (text[end] - '0');
    // Checking after each digit stops a long run of digits from overflowing `index`: 2147483648 is
    // already refused.
    if (index > INT_MAX) return -1;
    ++end;
  }
  const size_t digits = end - pos - 1;
  // Refuses "{}", a placeholder cut off by the end of the text such as "{3", and anything but
  // digits between the braces.
  if (digits == 0 || end >= text.size() || text[end] != '}') return -1;
  if (digits > 1 && text[pos + 1] == '0') return -1;
  // Counts both braces: for "{12}" at position 5, `end` is 8 and the length is 4.
  length = end + 1 - pos;
  return index;
}

// The range from tab to carriage return also covers newline, vertical tab and form feed. Plain
// comparisons ignore the locale and accept negative chars such as UTF-8 bytes, which std::isspace
// does not.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string TextService::m_StringBuilder;

// Zero-based argument positions that get a "+" when they hold a non-negative whole number; {0, 4}
// means the first and fifth arguments. A key and the term it maps to are separate entries, so a
// text requested under both needs both listed. An entry here also makes GetText add a leading {0}
// to a template that has none.
const TextService::IndexTable TextService::keys_needing_operator = {
    {"stat_max_hp", {0}},
    {"stat_damage", {0}},
    {"stat_armor", {0}},
    {"stat_crit_chance", {0}},
    {"stat_luck", {0}},
    {"stat_attack_speed", {0}},
    {"stat_elemental_damage", {0}},
    {"stat_hp_regeneration", {0}},
    {"stat_lifesteal", {0}},
    {"stat_melee_damage", {0}},
    {"stat_percent_damage", {0}},
    {"stat_dodge", {0}},
    {"stat_engineering", {0}},
    {"stat_range", {0}},
    {"stat_ranged_damage", {0}},
    {"stat_speed", {0}},
    {"stat_harvesting", {0}},
    {"xp_gain", {0}},
    {"items_price", {0}},
    {"number_of_enemies", {0}},
    {"map_size", {0}},
    {"enemy_speed", {0}},
    {"effect_stack_stat", {0}},
    {"effect_piercing_damage", {0}},
    {"effect_weapon_specific_bonus", {0}},
    {"Txt_Effect_PickUpLuck", {0}},
    {"effect_deal_dmg_when_death", {0}},
    {"effect_weapon_class_bonus", {0}},
    {"effect_weapon_bonus", {0}},
    {"effect_weapon_stack", {0}},
    {"effect_unique_weapon_bonus", {0}},
    {"effect_consumable_heal", {0}},
    {"effect_pickup_range", {0}},
    {"effect_on_hit", {0}},
    {"effect_chance_double_gold", {0}},
    {"effect_heal_when_pickup_gold", {0}},
    {"effect_item_box_gold", {0}},
    {"effect_stat_while_not_moving", {0}},
    {"knockback", {0}},
    {"effect_gain_stat_end_of_wave", {0}},
    {"Txt_Effect_GainStatForEveryStatEffect", {0, 4}},
    {"effect_gain_stat_every_killed_enemies", {0}},
    {"effect_gold_drops", {0}},
    {"effect_neutral_gold_drops", {0}},
    {"enemy_gold_drops", {0}},
    {"effect_gain_pct_gold_start_wave", {0}},
    {"effect_free_shop_reroll", {0}},
    {"effect_instant_gold_attracting", {0}},
    {"explosion_size", {0}},
    {"explosion_damage", {0}},
    {"chal_stat_desc", {0}},
    {"Txt_Effect_ClassBonus", {0}},
    {"Txt_Effect_UniqueWeapon", {0}},
    {"Txt_Effect_StartWaveGold", {0}},
    {"pickup_range", {0}},
    {"Txt_Effect_InstantAttracting", {0}},
    {"Txt_Effect_NotMove", {0}},
    {"Txt_Effect_StatOnHit", {0}},
    {"Txt_Effect_WeaponStack", {0}},
    {"Txt_Effect_EveryKilledEnemies", {0, 3}},
    {"Txt_Effect_ConsumableHeal", {0}},
    {"Txt_Effect_BoxGold", {0}},
    {"Txt_Effect_FreeShop", {0}},
    {"Txt_Effect_BurningCooldownReduction", {0}},
    {"Txt_Effect_ChanceDoubleGold", {0}},
    {"Txt_Effect_PiercingDamage", {0}},
    {"Txt_Effect_Bounce", {0}},
    {"Txt_Effect_ExplodeDeath", {0}},
    {"Txt_Effect_RecyclingGains", {0}},
    {"Txt_Effect_HPStartWave", {0}},
    {"Txt_Effect_BurnChance", {0}},
    {"Txt_Effect_Torture", {0}},
    {"Txt_Effect_RemoveSpeed", {0}},
    {"Txt_Effect_StatsStacking", {0}},
    {"Txt_Effect_Stat", {0}},
    {"Txt_Effect_HPCap", {0}},
};

// Positions that get a "%" after the value, found the same way. A position listed in both tables
// gets both marks: "xp_gain" turns "5" into "+5%", while "stat_max_hp", listed only above, gives
// "+5".
const TextService::IndexTable TextService::keys_needing_percent = {
    {"Txt_Effect_IncreaseStat", {1}},
    {"Txt_Effect_ReduceStat", {1}},
    {"xp_gain", {0}},
    {"items_price", {0}},
    {"number_of_enemies", {0}},
    {"effect_burn_chance", {0}},
    {"effect_start_wave_less_hp", {0}},
    {"effect_deal_dmg_when_pickup_gold", {0}},
    {"effect_deal_dmg_when_death", {0}},
    {"effect_piercing_damage", {0}},
    {"effect_remove_speed", {0, 1}},
    {"info_pos_stat_crit_chance", {0}},
    {"info_neg_stat_crit_chance", {0}},
    {"info_pos_stat_lifesteal", {0}},
    {"info_neg_stat_lifesteal", {0}},
    {"info_pos_stat_percent_damage", {0}},
    {"info_neg_stat_percent_damage", {0}},
    {"info_pos_stat_dodge", {0}},
    {"info_neg_stat_dodge", {0}},
    {"info_pos_stat_speed", {0}},
    {"info_neg_stat_speed", {0}},
    {"info_pos_stat_attack_speed", {0}},
    {"info_neg_stat_attack_speed", {0}},
    {"info_pos_stat_luck", {0}},
    {"info_neg_stat_luck", {0}},
    {"info_pos_stat_armor", {0}},
    {"info_neg_stat_armor", {0}},
    {"damage_scaling", {0}},
    {"effect_pickup_range", {0}},
    {"effect_chance_double_gold", {0}},
    {"effect_gain_pct_gold_start_wave", {0}},
    {"Txt_Effect_PickUpLuck", {0}},
    {"effect_enemy_speed", {0}},
    {"effect_recycling_gains", {0}},
    {"map_size", {0}},
    {"enemy_speed", {0}},
    {"effect_dodge_cap", {0}},
    {"effect_gold_on_crit_kill", {0}},
    {"effect_explode_custom", {0}},
    {"effect_convert_stat_end_of_wave", {0}},
    {"effect_gold_drops", {0}},
    {"effect_neutral_gold_drops", {0}},
    {"enemy_gold_drops", {0}},
    {"effect_harvesting_growth", {0}},
    {"effect_instant_gold_attracting", {0}},
    {"effect_explode_on_death", {0}},
    {"info_pos_stat_harvesting", {1}},
    {"effect_burning_cooldown_reduction", {0}},
    {"effect_explode_melee", {0}},
    {"gold_drops", {0}},
    {"Txt_Effect_HarvestingGrowth", {0}},
    {"Txt_Effect_StatDamage", {1}},
    {"Txt_Effect_DodgeCap", {0}},
    {"Txt_Effect_StartWaveGold", {0}},
    {"pickup_range", {0}},
    {"Txt_Effect_ConvertEndWave", {0}},
    {"Txt_Effect_EveryKilledEnemies", {3}},
    {"Txt_Effect_CritKill", {0}},
    {"Txt_Effect_ExplodeChance", {0}},
    {"Txt_Effect_ExplodeMelee", {0}},
    {"Txt_Effect_InstantAttracting", {0}},
    {"Txt_Effect_PickupHeal", {0}},
    {"Txt_Effect_DmgDeathLuck", {0}},
    {"Txt_Effect_BurningCooldownReduction", {0}},
    {"Txt_Effect_ChanceDoubleGold", {0}},
    {"Txt_Effect_PiercingDamage", {0}},
    {"Txt_Effect_ExplodeDeath", {0}},
    {"Txt_Effect_RecyclingGains", {0}},
    {"Txt_Effect_HPStartWave", {0}},
    {"Txt_Effect_BurnChance", {0}},
    {"Txt_Effect_RemoveSpeed", {0, 1}},
};

std::string TextService::GetText(std::string_view key, const std::vector<std::string>& args, Sign text_sign,
                                 bool colored) {
  m_StringBuilder.clear();
  // This marker key gives a blank line before any lookup is made.
  if (key == "[EMPTY]") return "";

  std::string text;
  TryTranslate(TermOf(key), text);

  const auto& needOperator = GetNeedingOperator(key);
  const auto& needPercent = GetNeedingPercent(key);
  // A bare stat name has no place for its value, so one is put in front. If "stat_max_hp"
  // translates to "Max HP", the template becomes "{0} Max HP" and the argument "5" gives "+5 Max
  // HP". Keys listed only in the percent table, such as "gold_drops", get no such prefix.
  if (!needOperator.empty() && text.find("{0}") == std::string::npos) text = "{0} " + text;

  // Both stay empty for NEUTRAL, for FROM_VALUE and when `colored` is false, so the appends below
  // then add no tags.
  std::string_view open, close;
  if (colored && text_sign == Sign::NEGATIVE) {
    open = "<color=red>";
    close = "</color>";
  } else if (colored && text_sign == Sign::POSITIVE) {
    // The same green as GameText::GreenColor, written out here as separate tags; a change to that
    // constant does not reach this text.
    open = "<color=#28D121>";
    close = "</color>";
  }

  std::vector<std::string> replacements;
  replacements.reserve(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    const int index = static_cast<int>(i);
    std::string shown;
    // An argument may itself be a key, such as "stat_armor", and is then shown by its translated
    // name. One without a translation, as a number normally is, goes in as written.
    if (!TryTranslate(TermOf(args[i]), shown)) shown = args[i];
    // The sign is judged on the text to be shown, so an argument translated into a word gets no
    // plus. The percent sign is added whatever the text holds.
    std::string value = GetValue(shown, ContainsKey(needOperator, index), ContainsKey(needPercent, index));
    std::string replacement;
    replacement.reserve(open.size() + value.size() + close.size());
    // The colour tags enclose the sign and the percent: a positive "5" with both marks becomes
    // "<color=#28D121>+5%</color>".
    replacement.append(open).append(value).append(close);
    replacements.push_back(std::move(replacement));
  }
  // Without arguments the template is returned with its placeholders still in it, including a {0}
  // added above.
  if (replacements.empty()) return text;

  // One pass over the template: an argument is never scanned for placeholders,
  // so a translation holding "{1}" cannot multiply the text.
  std::string filled;
  filled.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    size_t length = 0;
    const long long index = PlaceholderAt(text, pos, length);
    // An index with no argument is not an error: with two arguments, "{2}" fails this test and is
    // copied through as written.
    if (index >= 0 && static_cast<size_t>(index) < replacements.size()) {
      filled += replacements[static_cast<size_t>(index)];
      pos += length;
    } else {
      // Copies a single byte, so a stray brace survives and the scan resumes right after it.
      // Multi-byte UTF-8 characters pass through whole, since none of their bytes can equal a
      // brace.
      filled += text[pos++];
    }
  }
  return filled;
}

const std::vector<int>& TextService::GetNeedingOperator(std::string_view key) {
  // The shared empty list lets the function return a reference for unlisted keys too, which
  // GetText holds while it handles all arguments.
  static const std::vector<int> none;
  auto it = keys_needing_operator.find(key);
  return it == keys_needing_operator.end() ? none : it->second;
}

const std::vector<int>& TextService::GetNeedingPercent(std::string_view key) {
  static const std::vector<int> none;
  auto it = keys_needing_percent.find(key);
  return it == keys_needing_percent.end() ? none : it->second;
}

bool TextService::ContainsKey(const std::vector<int>& args, int value) {
  // A linear scan is enough, as no list in the two tables holds more than two positions.
  for (int arg : args)
    if (arg == value) return true;
  return false;
}

std::string TextService::GetValue(const std::string& value, bool needOperator, bool needPercent) {
  // The sign is worked out before the percent is added; GetOperator would refuse "5%" as no whole
  // number and the plus would be lost.
  std::string result = needOperator ? GetOperator(value) + value : value;
  if (needPercent) result += "%";
  return result;
}

// Gives "+" for "5" and "0", and nothing for "-3", "2.5" or a word.
std::string TextService::GetOperator(std::string_view value) {
  // A whole number as the invariant culture reads one: white space around, an
  // optional sign, decimal digits, within the 32-bit range.
  size_t begin = 0, end = value.size();
  while (begin < end && IsWhite(value[begin])) ++begin;
  while (end > begin && IsWhite(value[end - 1])) --end;
  bool negative = false;
  if (begin < end && (value[begin] == '+' || value[begin] == '-')) {
    negative = value[begin] == '-';
    ++begin;
  }
  // Covers an empty text, one of only white space and a lone sign.
  if (begin == end) return "";
  long long magnitude = 0;
  for (size_t i = begin; i < end; ++i) {
    char c = value[i];
    if (c < '0' || c > '9') return "";
    magnitude = magnitude * 10 + (c - '0');
    // The limit is one above INT_MAX because -2147483648 is still a valid 32-bit number. Testing
    // inside the loop also keeps `magnitude` from overflowing on long input.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return "";
  }
  // Without a minus, 2147483648 is out of range and counts as plain text.
  if (!negative && magnitude > INT_MAX) return "";
  // A number below zero already shows its own minus, so nothing is added to it.
  return (!negative || magnitude == 0) ? "+" : "";
}
