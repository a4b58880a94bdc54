/*
 * Builds the table of effect values a run starts with, then reads and changes the integers in it.
 * InitEffect fills a fresh table from the two key lists and the object defaults and puts it in
 * place as Effects. After that, AddState and RemoveState change a stored number and raise the stat
 * event, while GetStat scales the number by a percentage kept in the same table. InitEffect has to
 * run first, because a missing key reads as 0 with an error line.
 */
#include <cmath>
#include <memory>

#include "engine/io/Log.h"
#include "run_model/effects/BurningData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

// The effect dictionary of the run record: its defaults, the typed stat changes
// and the run layer of the final stats.

namespace {

struct IntDefault {
  const char* key;
  int value;
};

// Rules, limits and gain percentages.
const IntDefault kIntegerKeys[] = {
    {"gain_stat_max_hp", 0},
    {"gain_stat_armor", 0},
    {"gain_stat_crit_chance", 0},
    {"gain_stat_luck", 0},
    {"gain_stat_attack_speed", 0},
    {"gain_stat_elemental_damage", 0},
    {"gain_stat_hp_regeneration", 0},
    {"gain_stat_lifesteal", 0},
    {"gain_stat_melee_damage", 0},
    {"gain_stat_percent_damage", 0},
    {"gain_stat_dodge", 0},
    {"gain_stat_engineering", 0},
    {"gain_stat_range", 0},
    {"gain_stat_ranged_damage", 0},
    {"gain_stat_speed", 0},
    {"gain_stat_harvesting", 0},
    {"no_melee_weapons", 0},
    {"no_ranged_weapons", 0},
    {"hp_start_wave", 100},
    {"hp_start_next_wave", 100},
    {"no_min_range", 0},
    {"pacifist", 0},
    {"gain_pct_gold_start_wave", 0},
    {"torture", 0},
    {"recycling_gains", 0},
    {"one_shot_trees", 0},
    {"cant_stop_moving", 0},
    {"max_ranged_weapons", 999},
    {"max_melee_weapons", 999},
    {"gambler", 0},
    {"group_structures", 0},
    {"double_hp_regen", 0},
    {"can_attack_while_moving", 1},
    {"trees", 0},
    {"trees_start_wave", 0},
    {"min_weapon_tier", 0},
    {"max_weapon_tier", 99},
    {"hp_shop", 0},
    {"free_rerolls", 0},
    {"instant_gold_attracting", 0},
    {"leave_burning", 0},
    {"inflation", 0},
    {"enemy_strength", 0},
    {"double_boss", 0},
    {"diff_gold_drops", 0},
    {"gain_explosion_damage", 0},
    {"gain_piercing_damage", 0},
    {"gain_bounce_damage", 0},
    {"neutral_gold_drops", 0},
    {"enemy_gold_drops", 0},
    {"wandering_bots", 0},
};
// The stats a run starts from.
const IntDefault kStatKeys[] = {
    {"stat_max_hp", 10},
    {"stat_armor", 0},
    {"stat_crit_chance", 0},
    {"stat_luck", 0},
    {"stat_attack_speed", 0},
    {"stat_elemental_damage", 0},
    {"stat_hp_regeneration", 0},
    {"stat_lifesteal", 0},
    {"stat_melee_damage", 0},
    {"stat_percent_damage", 0},
    {"stat_dodge", 0},
    {"stat_engineering", 0},
    {"stat_range", 0},
    {"stat_ranged_damage", 0},
    {"stat_speed", 0},
    {"stat_harvesting", 0},
    {"xp_gain", 0},
    {"number_of_enemies", 0},
    {"consumable_heal", 0},
    {"burning_cooldown_reduction", 0},
    {"burning_spread", 0},
    {"piercing", 0},
    {"piercing_damage", 0},
    {"pickup_range", 0},
    {"chance_double_gold", 0},
    {"bounce", 0},
    {"bounce_damage", 0},
    {"heal_when_pickup_gold", 0},
    {"item_box_gold", 0},
    {"knockback", 0},
    {"hp_cap", 999999},
    {"lose_hp_per_second", 0},
    {"map_size", 0},
    {"dodge_cap", 60},
    {"gold_drops", 100},
    {"enemy_health", 0},
    {"enemy_damage", 0},
    {"enemy_speed", 0},
    {"boss_strength", 0},
    {"explosion_size", 0},
    {"explosion_damage", 0},
    {"damage_against_bosses", 0},
    {"giant_crit_damage", 0},
    {"weapon_slot", 6},
    {"items_price", 0},
    {"harvesting_growth", 5},
    {"hit_protection", 0},
    {"weapons_price", 0},
};
// Keys whose value is an object: every new dictionary gets new empty ones.
void AddObjectDefaults(EffectDictionary& effects) {
  // Each call makes its own objects. The dictionary holds shared pointers, so an object reused
  // between runs would carry one run's list entries into the next. The type stored here also
  // settles which Get<T> works for the key; another type ends in WrongKind.
  effects.Set("gold_on_crit_kill", std::make_shared<EffectList<StatEffect>>());
  effects.Set("remove_speed", std::make_shared<EffectPair>(EffectPair{0, 0}));
  effects.Set("explode_on_hit", std::make_shared<EffectList<ItemExplodingEffect>>());
  effects.Set("explode_on_death", std::make_shared<EffectList<ItemExplodingEffect>>());
  effects.Set("stat_links", std::make_shared<EffectList<GainStatForEveryStatEffect>>());
  effects.Set("burn_chance", std::make_shared<BurningData>());
  effects.Set("temp_stats_on_hit", std::make_shared<EffectList<StatEffect>>());
  effects.Set("dmg_when_pickup_gold_from_luck", std::make_shared<EffectPair>(EffectPair{0, 0}));
  effects.Set("dmg_when_death_from_luck", std::make_shared<EffectPair>(EffectPair{0, 0}));
  effects.Set("projectiles_on_death", std::make_shared<EffectList<ProjectileEffect>>());
  effects.Set("weapon_class_bonus", std::make_shared<EffectList<ClassBonusEffect>>());
  effects.Set("alien_eyes", std::make_shared<EffectList<ProjectileEffect>>());
  effects.Set("stats_end_of_wave", std::make_shared<EffectList<StatEffect>>());
  effects.Set("convert_stats_end_of_wave", std::make_shared<EffectList<ConvertStatEffect>>());
  effects.Set("unique_weapon_effects", std::make_shared<EffectList<StatEffect>>());
  effects.Set("additional_weapon_effects", std::make_shared<EffectList<StatEffect>>());
  effects.Set("starting_item", std::make_shared<EffectList<CardBase>>());
  effects.Set("temp_stats_while_not_moving", std::make_shared<EffectList<StatEffect>>());
  effects.Set("structures", std::make_shared<EffectList<StructureEffect>>());
  effects.Set("temp_stats_stacking", std::make_shared<EffectList<StatEffect>>());
}

}  // namespace

// Returns the starting stats in table order and leaves Effects alone. With all_null_values set,
// the same keys come back as 0, for example weapon_slot 0 instead of 6, except dodge_cap, which
// keeps its 60.
std::vector<std::pair<std::string, int>> RunData::InitStats(bool all_null_values) {
  std::vector<std::pair<std::string, int>> stats;
  stats.reserve(std::size(kStatKeys));
  for (const IntDefault& entry : kStatKeys) {
    std::string key = entry.key;
    int value = entry.value;
    if (all_null_values && key != "dodge_cap") value = 0;
    stats.emplace_back(std::move(key), value);
  }
  return stats;
}

// Starts a new table rather than clearing the current one, so a handle copied from the old Effects
// still reads the old values. Keys end up in the order integer rules, objects, stats.
void RunData::InitEffect() {
  auto stats = InitStats(false);
  EffectDictionary effects;
  for (const IntDefault& entry : kIntegerKeys) effects.SetInt(entry.key, entry.value);
  AddObjectDefaults(effects);
  // This copies only the handle: Effects and the local share one table from here on, and the stats
  // set next go into it.
  Effects = effects;
  for (const auto& [key, value] : stats) Effects.SetInt(key, value);
}

// Changes the stored number, not the scaled one GetStat returns. A key not yet in the table is
// logged by Get, counts as 0 and is then created, so adding 3 leaves 3.
void RunData::AddState(const std::string& stat_name, int value) {
  if (value == 0) return;
  Effects.SetInt(stat_name, Effects.Get<int>(stat_name) + value);
  // Raised after the write, and with the change rather than the new total.
  EventHelper::DispatchOnStatUpdated(stat_name, value);
}

// Nothing is clamped: taking 5 from a stored 2 leaves -3.
void RunData::RemoveState(const std::string& stat_name, int value) {
  Effects.SetInt(stat_name, Effects.Get<int>(stat_name) - value);
  // The change, signed: a removal is no gain, so the stat popup stays away.
  EventHelper::DispatchOnStatUpdated(stat_name, -value);
}

// Turns the stat's gain percentage into a factor: 25 gives 1.25 and -100 gives 0.
float RunData::GetStatGain(const std::string& stat_name) {
  std::string gainKey = "gain_" + stat_name;
  // Keys such as dodge_cap have no gain entry; asking Contains first keeps Get from logging an
  // error for them.
  if (!Effects.Contains(gainKey)) return 1.0f;
  return 1.0f + static_cast<float>(Effects.Get<int>(gainKey)) / 100.0f;
}

// A stored 10 with a gain of 25 gives 12.5; the fraction is left to the caller. Temporary and
// linked stats are not part of this number.
float RunData::GetStat(const std::string& stat_name) {
  return static_cast<float>(Effects.Get<int>(stat_name)) * GetStatGain(stat_name);
}
