/*
 * Turns authored weapon records into the numbers used in a run. The Init methods copy a record,
 * leave the authored one untouched and apply class bonuses, card effects and player stats to the
 * copy; InitBase holds the shared rules, and the ranged and melee variants then adjust its result.
 * The order inside InitBase matters, since later steps read fields that earlier ones change. Other
 * helpers write scaling stats as text and place weapons around their owner. Spawning and
 * explosions are passed on to hooks, which are empty until set.
 */
#include "run_model/weapons/WeaponService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "run_model/data/Fields.h"
#include "run_model/effects/ClassBonusEffect.h"
#include "run_model/effects/Effect.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/RunView.h"
#include "run_model/weapons/BurningEffect.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponStackEffect.h"

const std::map<std::string, int> WeaponService::WeaponParticle = {
    {"Txt_Weapon_Name_Torch", 1},
    {"Txt_Weapon_Name_FlamingBrassKnuckles", 1},
    {"Txt_Weapon_Name_Wand", 1},
    {"Txt_Weapon_Name_GhostScepter", 0},
};

const std::map<std::string, std::string> WeaponService::ScalingStatText = {
    // clang-format off
    {"stat_armor", "[0]"},          {"stat_attack_speed", "[1]"},     {"stat_lifesteal", "[2]"},
    {"stat_crit_chance", "[3]"},    {"stat_percent_damage", "[4]"},   {"stat_dodge", "[5]"},
    {"stat_elemental_damage", "[6]"}, {"stat_engineering", "[7]"},    {"stat_harvesting", "[8]"},
    {"stat_max_hp", "[9]"},         {"stat_luck", "[10]"},            {"stat_melee_damage", "[11]"},
    {"stat_range", "[12]"},         {"stat_ranged_damage", "[13]"},   {"stat_hp_regeneration", "[14]"},
    // clang-format on
    {"stat_speed", "[15]"},
};

namespace {

int EffectInt(const char* key) { return ExtensionsStatic::GetEffect<int>(RunView::Current().Effects(), key); }

// A new record of kind T holding the authored fields of `from` that T has.
template <class T>
std::unique_ptr<T> NewCopy(const WeaponStats* from) {
  // Without a source the result is a record with T's default values.
  auto stats = std::make_unique<T>();
  if (from == nullptr) return stats;
  stats->name = from->name;
  if (const auto* same = dynamic_cast<const T*>(from)) {
    CopyAuthored<T>(*same, *stats);
  } else {
    // The source is of another kind, so only the common fields are copied and T's own keep their
    // defaults.
    CopyAuthored<WeaponStats>(*from, *stats);
  }
  return stats;
}

// Adds `amount` to the property `name`; a name that is no numeric property is
// logged and left alone rather than failing the whole weapon.
void AddToProperty(WeaponStats& stats, const std::string& name, float amount, const char* source) {
  WeaponStats::NumericProperty property = stats.FindNumericProperty(name);
  if (!property) {
    engine::Log::Error(std::string("WeaponService: ") + source + " names \"" + name +
                       "\", which is no numeric weapon stat; skipped");
    return;
  }
  // An integer property loses the fraction of `amount`: 2.9 adds 2 and -2.9 adds -2.
  if (property.floatValue != nullptr) {
    *property.floatValue += amount;
  } else {
    *property.intValue += static_cast<int>(amount);
  }
}

bool Contains(const std::vector<CardType>& classes, CardType type) {
  return std::find(classes.begin(), classes.end(), type) != classes.end();
}

void ApplyClassBonuses(WeaponStats& stats, const std::vector<CardType>& weapon_class) {
  auto bonuses =
      ExtensionsStatic::GetEffect<EffectList<ClassBonusEffect>>(RunView::Current().Effects(), "weapon_class_bonus");
  if (bonuses == nullptr) return;
  for (const ClassBonusEffect* bonus : *bonuses) {
    if (bonus == nullptr || !Contains(weapon_class, bonus->CardType)) continue;
    // Life steal is kept as a fraction while the bonus is in percent: a value of 5 adds 0.05.
    if (bonus->StatName == "LifeSteal") {
      stats.lifeSteal += static_cast<float>(bonus->value) * 0.01f;
    } else {
      AddToProperty(stats, bonus->StatName, static_cast<float>(bonus->value), "a weapon-class bonus");
    }
  }
}

// Burning, stacking and exploding effects of the weapon's card. Returns
// whether the weapon explodes.
bool ApplyWeaponEffects(WeaponStats& stats, const std::vector<Effect*>& effects) {
  bool explodes = false;
  for (Effect* effect : effects) {
    if (const auto* burning = dynamic_cast<const BurningEffect*>(effect)) {
      // Replaces the whole burn record, so with several burning effects the last one counts.
      stats.BurningData = burning->BurningData.Clone();
    } else if (const auto* stack = dynamic_cast<const WeaponStackEffect*>(effect)) {
      // The weapon itself is not counted: three copies and a value of 4 add 8. The lower limit of
      // 0 keeps a count of no copies from turning into a penalty.
      const int others = std::max(0, RunView::Current().WeaponCopies(stack->WeaponStackedID) - 1);
      // Whole multiples: an integer property gains exactly others × value.
      WeaponStats::NumericProperty property = stats.FindNumericProperty(stack->StatName);
      if (property.intValue != nullptr) {
        *property.intValue += others * stack->value;
      } else {
        // Also takes a name that matches no property, which is then logged and skipped.
        AddToProperty(stats, stack->StatName, static_cast<float>(others * stack->value), "a weapon stack");
      }
    } else if (dynamic_cast<const ExplodingEffect*>(effect) != nullptr) {
      // Only the presence of the effect counts here; InitBase uses it to add the explosion damage
      // stat.
      explodes = true;
    }
  }
  return explodes;
}

// The rules every weapon, structure, explosion and extra projectile shares,
// worked on a fresh copy.
void InitBase(WeaponStats& stats, const std::vector<CardType>* weapon_class, const std::vector<Effect*>* effects,
              bool is_structure) {
  // Bonuses and card effects come first, because they can change numeric properties that the steps
  // below read.
  if (weapon_class != nullptr) ApplyClassBonuses(stats, *weapon_class);
  const bool explodes = effects != nullptr && ApplyWeaponEffects(stats, *effects);

  const float speed = ExtensionsStatic::GetStat("stat_attack_speed");
  // Attack speed as a fraction. A structure ignores both the stat and the modifier, so its
  // cooldown changes only if it is under the minimum.
  const float s = is_structure ? 0.0f : (speed + stats.AttackSpeedMod) * 0.01f;

  // Has to follow ApplyWeaponEffects, which may have put the card's burn record in place.
  stats.BurningData = WeaponService::InitBurningData(stats.BurningData, false, is_structure);

  if (EffectInt("no_min_range") > 0) stats.minRange = 0;

  // The cooldown counts ticks of 1/60 s and never goes below 2.
  if (s > 0.0f) {
    // Speed divides the times: at 1.0 a cooldown of 60 becomes 30, and recoil and its duration are
    // halved too.
    const float f = 1.0f + s;
    stats.coolDown = static_cast<int>(std::max(2.0f, (1.0f / f) * static_cast<float>(stats.coolDown)));
    stats.Recoil = static_cast<int>(static_cast<float>(stats.Recoil) / f);
    stats.RecoilDuration = stats.RecoilDuration / f;
  } else {
    // Negative speed lengthens the cooldown in proportion, so -0.5 turns 60 into 90; recoil keeps
    // its authored values.
    stats.coolDown = static_cast<int>(std::max(2.0f, (std::fabs(s) + 1.0f) * static_cast<float>(stats.coolDown)));
  }

  // Scaling is added before the percentage, which therefore multiplies it as well. The sum loses
  // its fraction: damage 10 with 5.8 from scaling is 15, and a percent damage stat of 100 then
  // makes it 30.
  stats.damage += static_cast<int>(WeaponService::GetScalingStatsValue(stats.ScalingStats));

  const float factor = is_structure ? 1.0f : 1.0f + ExtensionsStatic::GetStat("stat_percent_damage") * 0.01f;
  const float extra = explodes ? ExtensionsStatic::GetStat("explosion_damage") * 0.01f : 0.0f;
  // The explosion share is added to the factor, not multiplied with it: 50 percent damage and 50
  // explosion damage turn 10 into 20. A structure skips the percent damage stat but still gets the
  // explosion share. Damage is at least 1 going into the conversion.
  stats.damage = ExtensionsStatic::FloatToInt(std::max(1.0f, (factor + extra) * static_cast<float>(stats.damage)));

  // Structures take no critical chance, life steal or range from the player, and the MIN_RANGE
  // floor is not applied to them here. The stats are in percent and the record in fractions: 0.1
  // with a critical stat of 5 gives 0.15.
  if (!is_structure) {
    const float crit = stats.critChance + ExtensionsStatic::GetStat("stat_crit_chance") * 0.01f;
    stats.critChance = static_cast<float>(engine::Mathf::Round2(crit));
    const float steal = stats.lifeSteal + ExtensionsStatic::GetStat("stat_lifesteal") * 0.01f;
    stats.lifeSteal = static_cast<float>(engine::Mathf::Round2(steal));
    // clang-format off
    stats.maxRange = static_cast<int>(std::max(static_cast<float>(WeaponService::MIN_RANGE),
                                               ExtensionsStatic::GetStat("stat_range") +
                                                   static_cast<float>(stats.maxRange)));
    // clang-format on
  }

  // Applies to structures too; a negative bonus can cancel the knockback but not reverse it.
  stats.knockback = std::max(0, stats.knockback + EffectInt("knockback"));
}

}  // namespace

std::unique_ptr<WeaponStats> WeaponService::InitBaseStats(const WeaponStats* from_stats, int /*weapon_id*/,
                                                          const std::vector<CardType>* weapon_class,
                                                          const std::vector<Effect*>* effects, bool is_structure) {
  std::unique_ptr<WeaponStats> stats;
  // The copy keeps the kind of its source. A null source fails both casts and ends as a plain
  // default record. Only the shared rules follow; piercing, bounce and the melee range rule belong
  // to InitRangedStats and InitMeleeStats.
  if (const auto* ranged = dynamic_cast<const RangedWeaponStats*>(from_stats)) {
    stats = NewCopy<RangedWeaponStats>(ranged);
  } else if (const auto* melee = dynamic_cast<const MeleeWeaponStats*>(from_stats)) {
    stats = NewCopy<MeleeWeaponStats>(melee);
  } else {
    stats = NewCopy<WeaponStats>(from_stats);
  }
  InitBase(*stats, weapon_class, effects, is_structure);
  return stats;
}

std::unique_ptr<RangedWeaponStats> WeaponService::InitRangedStats(const RangedWeaponStats* from_stats,
                                                                  int /*weapon_id*/,
                                                                  const std::vector<CardType>* weapon_classes,
                                                                  const std::vector<Effect*>* effects,
                                                                  bool is_structure) {
  auto stats = NewCopy<RangedWeaponStats>(from_stats);
  InitBase(*stats, weapon_classes, effects, is_structure);

  static const RangedWeaponStats defaults;
  // The fields below start from the authored record, or from defaults when there is none, and
  // replace what InitBase left on the copy.
  const RangedWeaponStats& from = from_stats != nullptr ? *from_stats : defaults;
  const float pd = RunView::Current().RunStat("piercing_damage");
  const float bd = RunView::Current().RunStat("bounce_damage");

  stats->Piercing = from.Piercing + EffectInt("piercing");
  // The stat is in percentage points: 10 lowers a reduction of 0.3 to 0.2. The clamp keeps large
  // or negative stats within 0 to 1.
  stats->PiercingDmgReduction = std::clamp(from.PiercingDmgReduction - pd * 0.01f, 0.0f, 1.0f);
  stats->Bounce = from.Bounce + EffectInt("bounce");
  stats->BounceDmgReduction = std::clamp(from.BounceDmgReduction - bd * 0.01f, 0.0f, 1.0f);

  stats->ProjectileSpeed = from.ProjectileSpeed;
  if (from.InCreaseProjectileSpeedWithRange) {
    // Each point of range adds 0.33 percent of the authored speed: 3000 with a range stat of 100
    // gives about 3990. A negative stat slows the projectile, and the cap of 6000 also holds for
    // an authored speed above it.
    const float speed = static_cast<float>(from.ProjectileSpeed);
    stats->ProjectileSpeed =
        static_cast<int>(std::min(6000.0f, speed * 0.0033f * ExtensionsStatic::GetStat("stat_range") + speed));
  }
  return stats;
}

// clang-format off
std::unique_ptr<MeleeWeaponStats> WeaponService::InitMeleeStats(const MeleeWeaponStats* from_stats,
                                                                int /*weapon_id*/,
                                                                // clang-format on
                                                                const std::vector<CardType>* weapon_classes,
                                                                const std::vector<Effect*>* effects,
                                                                bool is_structure) {
  auto stats = NewCopy<MeleeWeaponStats>(from_stats);
  // With a range of 150 and a range stat of 40 this gives 190; the last step takes 20 off again
  // and leaves 170, unless MIN_RANGE is higher.
  InitBase(*stats, weapon_classes, effects, is_structure);
  stats->AlternateAttackType = from_stats != nullptr && from_stats->AlternateAttackType;
  // The base rules added the whole range stat; a melee weapon keeps half of it.
  // clang-format off
  stats->maxRange = static_cast<int>(std::max(static_cast<float>(MIN_RANGE),
                                              static_cast<float>(stats->maxRange) -
                                                  0.5f * ExtensionsStatic::GetStat("stat_range")));
  // clang-format on
  return stats;
}

// The authored chance picks the case. At 0 the weapon takes over the player's global burn; above 0
// it keeps its own and adds the global damage; below 0 it keeps its own unchanged. With
// `is_global` this merging is skipped, so the global damage is not added.
BurningData WeaponService::InitBurningData(const BurningData& base_buring_data, bool is_global, bool is_structure) {
  BurningData burn = base_buring_data.Clone();
  auto stored = ExtensionsStatic::GetEffect<BurningData>(RunView::Current().Effects(), "burn_chance");
  // With no burn stored in the run's effects, a default record stands in.
  const BurningData global = stored != nullptr ? *stored : BurningData();
  // Kept apart because burn.Chance may be overwritten below, while the structure test still needs
  // the authored value.
  const float c = base_buring_data.Chance;

  if (!is_global) {
    if (c == 0.0f) {
      burn.Chance = global.Chance;
      burn.Damage = global.Damage;
      burn.Duration = global.Duration;
    } else if (c > 0.0f) {
      burn.Damage += global.Damage;
    }
  }
  burn.Spread += EffectInt("burning_spread");
  // A structure with a burn of its own stops here, without elemental or percent damage. One with
  // chance 0 goes on, since it burns with the player's global record.
  if (c != 0.0f && is_structure) return burn;

  burn.Damage += ExtensionsStatic::GetStat("stat_elemental_damage");
  // Elemental damage is added first and then multiplied: 3 with 2 elemental and 100 percent damage
  // gives 10. The result is at least 1, even for a record whose chance stays 0.
  const float scaled = burn.Damage * (1.0f + ExtensionsStatic::GetStat("stat_percent_damage") * 0.01f);
  burn.Damage = static_cast<float>(std::max(1, ExtensionsStatic::FloatToInt(scaled)));
  return burn;
}

float WeaponService::GetScalingStatsValue(const std::vector<ScalingStat>& stats) {
  float sum = 0.0f;
  // The sum is not rounded here: a stat of 10 at 0.5 and one of 4 at 1.0 give 9. An empty list
  // gives 0.
  for (const ScalingStat& stat : stats) sum += ExtensionsStatic::GetStat(stat.StatName) * stat.StatScale;
  return sum;
}

namespace {

std::string Icon(const std::string& stat) {
  auto it = WeaponService::ScalingStatText.find(stat);
  // A stat missing from the table gets no icon, and the text around it is still written.
  return it != WeaponService::ScalingStatText.end() ? it->second : std::string();
}

std::string Percent(float scaling) { return std::to_string(static_cast<int>(std::floor(scaling * 100.0f))); }

}  // namespace

// Writes the entries one after another without a separator: stat_armor at 0.5 reads "50%[0]"
// inside the colour tag. An empty list still gives the pair of tags.
std::string WeaponService::GetScalingStatsIcons(const std::vector<ScalingStat>& stats) {
  std::string text = "<color=white>";
  for (const ScalingStat& stat : stats) {
    text += Percent(stat.StatScale);
    text += "%";
    text += Icon(stat.StatName);
  }
  text += "</color>";
  return text;
}

std::string WeaponService::GetScalingStatsText(const std::string& stat, float scaling) {
  std::string text;
  // A scaling of exactly 1 shows the icon alone, unlike GetScalingStatsIcons, which writes 100%.
  if (scaling != 1.0f) text = "<color=white>" + Percent(scaling) + "%</color>";
  return text + Icon(stat);
}

// ---- delivery, defined by the combat layer ------------------------------

decltype(WeaponService::SpawnProjectileHook) WeaponService::SpawnProjectileHook;
decltype(WeaponService::ManageSpecialSpawnProjectileHook) WeaponService::ManageSpecialSpawnProjectileHook;
decltype(WeaponService::ExplodeHook) WeaponService::ExplodeHook;

void RegisterWeaponServiceTypes() {
  // The hooks are static and would otherwise survive a reset and keep calling what was set before
  // it.
  engine::RegisterReset([] {
    WeaponService::SpawnProjectileHook = nullptr;
    WeaponService::ManageSpecialSpawnProjectileHook = nullptr;
    WeaponService::ExplodeHook = nullptr;
  });
}

Projectile* WeaponService::SpawnProjectile(float rotation, const RangedWeaponStats& weapon_stats, engine::Vector2 pos,
                                           engine::Vector2 knock_direction, bool deferred,
                                           const std::vector<Effect*>* effects, engine::Component* from) {
  // Without a hook nothing is spawned and the result is null, so callers have to allow for that.
  if (!SpawnProjectileHook) return nullptr;
  return SpawnProjectileHook(rotation, weapon_stats, pos, knock_direction, deferred, effects, from);
}

Projectile* WeaponService::ManageSpecialSpawnProjectile(Unit* entity_from, const RangedWeaponStats* p_weapon_stats,
                                                        bool auto_target_enemy,
                                                        const engine::Ref<EntitySpawnerManager>& entitySpawner,
                                                        float p_direction) {
  if (!ManageSpecialSpawnProjectileHook) return nullptr;
  return ManageSpecialSpawnProjectileHook(entity_from, p_weapon_stats, auto_target_enemy, entitySpawner, p_direction);
}

void WeaponService::Explode(const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy,
                            float crit_chance, float cirt_damage, const std::optional<BurningData>& burningData,
                            bool is_healing, const std::vector<engine::Ref<Unit>>* ignoredObject) {
  // Without a hook the call does nothing and reports nothing.
  if (ExplodeHook)
    ExplodeHook(effect, pos, damage, accuracy, crit_chance, cirt_damage, burningData, is_healing, ignoredObject);
}

// Spreads n weapons evenly on a circle around the origin; a single one sits straight below it, and
// 0 or less gives an empty list.
std::vector<engine::Vector3> WeaponService::GetWeaponsPos(int n) {
  std::vector<engine::Vector3> points;
  if (n <= 0) return points;
  if (n == 1) return {{0.0f, -30.0f, 0.0f}};
  const double pi = 3.14159265358979323846;
  // The radius grows slowly up to six weapons and by 5 for each one from seven on: 56 for six, 65
  // for seven.
  const double r = n < 7 ? n + 50 : 5 * n + 30;
  for (int i = 0; i < n; ++i) {
    // Takes the middle of each of n equal slices of the full turn, measured from the upward axis
    // because sine gives x and cosine y. For n = 2 the angles are -90 and 90 degrees, which puts
    // the points at (-52, -14) and (52, -14). The term 3 * n raises the circle as weapons are
    // added.
    const double theta = (2.0 / n * (i + 0.5) - 1.0) * pi;
    points.push_back(
        {static_cast<float>(std::sin(theta) * r), static_cast<float>(std::cos(theta) * r - 20 + 3 * n), 0.0f});
  }
  return points;
}
