#include "run_model/data/AssetTypes.h"

#include <string_view>
#include <unordered_map>

#include "run_model/combat_effects/AlienEyesEffect.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/data/AssetReader.h"
#include "run_model/combat_effects/BurnChanceEffect.h"
#include "run_model/weapons/BurningEffect.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/effects/ClassBonusEffect.h"
#include "run_model/effects/ConvertStatEffect.h"
#include "run_model/combat_effects/DealDamageWhenDeathEffect.h"
#include "run_model/combat_effects/DealDamageWhenPickupGoldEffect.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/effects/GainStatEveryKilledEnemiesEffect.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/content/GameData.h"
#include "run_model/effects/HealingEffect.h"
#include "run_model/effects/HpCapEffect.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/run/ItemService.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/effects/NullEffect.h"
#include "run_model/effects/PacifistEffect.h"
#include "run_model/content/ProgressData.h"
#include "run_model/combat_effects/ProjectileEffect.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/cards/PropCard.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/effects/RemoveSpeedEffect.h"
#include "run_model/effects/ReplaceEffect.h"
#include "run_model/combat_effects/SlowInZoneEffect.h"
#include "run_model/cards/StartingItemEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/effects/StatGainsModificationEffect.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/content/ProbabilityData.h"
#include "run_model/effects/SuitCardEffect.h"
#include "run_model/effects/TierEffect.h"
#include "run_model/combat_effects/TurretEffect.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/effects/WeaponBonusEffect.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/weapons/WeaponStackEffect.h"

// Every field of every asset class, read under its own name. A class reads its
// base class's fields first.

namespace {

// Plain records.

void Fill(AssetReader& r, ScalingStat& s) {
  r.String("StatName", s.StatName);
  r.Float("StatScale", s.StatScale);
}

void Fill(AssetReader& r, BurningData& b) {
  r.Float("Chance", b.Chance);
  r.Float("Damage", b.Damage);
  r.Int("Duration", b.Duration);
  r.Int("Spread", b.Spread);
  r.Enum("BurningType", b.BurningType);
}

void Fill(AssetReader& r, CardCallback& c) {
  r.String("Target", c.Target);
  r.String("Method", c.Method);
  r.String("Argument", c.Argument);
}

void Fill(AssetReader& r, WaveGroupData& g) {
  r.Float("spawn_chance", g.spawn_chance);
  r.Int("spawn_timing", g.spawn_timing);
  r.Int("repeating", g.repeating);
  r.Int("repeating_interval", g.repeating_interval);
  r.Int("reduce_repeating_interval", g.reduce_repeating_interval);
  r.Int("min_repeating_interval", g.min_repeating_interval);
  r.Int("area", g.area);
  r.Int("spawn_dist_away_from_edges", g.spawn_dist_away_from_edges);
  r.Bool("spawn_edge_of_map", g.spawn_edge_of_map);
  r.String("WaveUnitsContents", g.WaveUnitsContents);
  r.Refs("wave_units_data", g.wave_units_data);
  r.Bool("is_neutral", g.is_neutral);
  r.Bool("is_boss", g.is_boss);
  r.Bool("is_horde", g.is_horde);
  r.Int("min_difficulty", g.min_difficulty);
  r.Int("min_wave", g.min_wave);
  r.Int("max_wave", g.max_wave);
}

void Fill(AssetReader& r, GameDifficultySettings& d) {
  r.String("DifficultyName", d.DifficultyName);
  r.Ints("LevelTime", d.LevelTime);
  r.Int("MaxEnemies", d.MaxEnemies);
}

void Fill(AssetReader& r, EnemyScaling& e) {
  r.Float("Health", e.Health);
  r.Float("Damage", e.Damage);
  r.Float("Speed", e.Speed);
}

void Fill(AssetReader& r, SetEffects& s) { r.Refs("Effects", s.Effects); }

// Effects.

void Fill(AssetReader& r, Effect& e) {
  r.Int("OwnerNumber", e.OwnerNumber);
  r.Enum("EffectOwnerType", e.EffectOwnerType);
  r.String("Key", e.Key);
  r.String("TextKey", e.TextKey);
  r.Int("value", e.value);
  r.Enum("EffectSign", e.EffectSign);
}

void Fill(AssetReader& r, StatEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.String("EffectKey", e.EffectKey);
}

void Fill(AssetReader& r, StatGainsModificationEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.String("StatDisplayed", e.StatDisplayed);
  r.Strings("StatsModified", e.StatsModified);
}

void Fill(AssetReader& r, GainStatForEveryStatEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Int("NumberStatScaled", e.NumberStatScaled);
  r.String("StatScaled", e.StatScaled);
}

void Fill(AssetReader& r, ClassBonusEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Enum("CardType", e.CardType);
  r.String("StatDisplayedName", e.StatDisplayedName);
  r.String("StatName", e.StatName);
}

void Fill(AssetReader& r, ConvertStatEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.String("EffectKey", e.EffectKey);
  r.Float("PctConverted", e.PctConverted);
  r.String("ToStat", e.ToStat);
  r.Int("ToValue", e.ToValue);
}

void Fill(AssetReader& r, HpCapEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Bool("SetCapToCurrentMaxHp", e.SetCapToCurrentMaxHp);
}

void Fill(AssetReader& r, RemoveSpeedEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Int("MaxRemoved", e.MaxRemoved);
}

void Fill(AssetReader& r, StartingItemEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Enum("ItemType", e.ItemType);
  r.Int("ItemNumber", e.ItemNumber);
  r.Ref("Item", e.Item);
}

void Fill(AssetReader& r, WeaponStackEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.String("WeaponStackedName", e.WeaponStackedName);
  r.String("WeaponStackedID", e.WeaponStackedID);
  r.String("StatDisplayedName", e.StatDisplayedName);
  r.String("StatName", e.StatName);
}

void Fill(AssetReader& r, GainStatEveryKilledEnemiesEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.String("Stat", e.Stat);
  r.Int("StatNumber", e.StatNumber);
}

void Fill(AssetReader& r, BurnChanceEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Record("BurningData", e.BurningData, &Fill);
}

void Fill(AssetReader& r, BurningEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Record("BurningData", e.BurningData, &Fill);
}

void Fill(AssetReader& r, ExplodingEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Float("Chance", e.Chance);
  r.Float("Scale", e.Scale);
  r.Int("BaseSmokeAmount", e.BaseSmokeAmount);
  r.Float("SoundDBMod", e.SoundDBMod);
}

void Fill(AssetReader& r, ItemExplodingEffect& e) {
  Fill(r, static_cast<ExplodingEffect&>(e));
  r.Ref("WeaponStats", e.WeaponStats);
}

void Fill(AssetReader& r, ProjectileEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Ref("WeaponStats", e.WeaponStats);
  r.Bool("AutoTargetEnemy", e.AutoTargetEnemy);
}

void Fill(AssetReader& r, ProjectilesOnHitEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Ref("weaponStats", e.weaponStats);
  r.Bool("AutoTargetEnemy", e.AutoTargetEnemy);
}

void Fill(AssetReader& r, LuckDamageEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Int("Chance", e.Chance);
  r.String("Stat", e.Stat);
}

void Fill(AssetReader& r, StructureEffect& e) {
  Fill(r, static_cast<Effect&>(e));
  r.Int("SpawnCooldown", e.SpawnCooldown);
  r.String("StructureTemplate", e.StructureTemplate);
  r.Ref("Stats", e.Stats);
  r.Refs("Effects", e.Effects);
  r.Int("SpawnAroundPlayer", e.SpawnAroundPlayer);
  r.Bool("CanBeGrouped", e.CanBeGrouped);
}

// Weapon stats.

void Fill(AssetReader& r, WeaponStats& s) {
  r.Int("coolDown", s.coolDown);
  r.Int("damage", s.damage);
  r.Float("accuracy", s.accuracy);
  r.Float("critChance", s.critChance);
  r.Float("critDamage", s.critDamage);
  r.Int("minRange", s.minRange);
  r.Int("maxRange", s.maxRange);
  r.Int("knockback", s.knockback);
  r.Float("effectScale", s.effectScale);
  r.Float("lifeSteal", s.lifeSteal);
  r.Records("ScalingStats", s.ScalingStats, &Fill);
  r.Strings("ShootingSounds", s.ShootingSounds);
  r.Bool("IsHealing", s.IsHealing);
  r.String("CustomOnCooldownSprite", s.CustomOnCooldownSprite);
  r.Int("Recoil", s.Recoil);
  r.Float("RecoilDuration", s.RecoilDuration);
}

void Fill(AssetReader& r, MeleeWeaponStats& s) {
  Fill(r, static_cast<WeaponStats&>(s));
  r.Bool("DealDmgOnReturen", s.DealDmgOnReturen);
  r.Bool("AlternateAttackType", s.AlternateAttackType);
}

void Fill(AssetReader& r, RangedWeaponStats& s) {
  Fill(r, static_cast<WeaponStats&>(s));
  r.Int("NbProjectiles", s.NbProjectiles);
  r.Float("ProjectileSpread", s.ProjectileSpread);
  r.Int("Piercing", s.Piercing);
  r.Float("PiercingDmgReduction", s.PiercingDmgReduction);
  r.Int("Bounce", s.Bounce);
  r.Float("BounceDmgReduction", s.BounceDmgReduction);
  r.Int("ProjectileSpeed", s.ProjectileSpeed);
  r.Bool("InCreaseProjectileSpeedWithRange", s.InCreaseProjectileSpeedWithRange);
  r.String("ProjectileScene", s.ProjectileScene);
}

// Cards.

void Fill(AssetReader& r, CardBase& c) {
  r.Int("ID", c.ID);
  r.Int("CardNumber", c.CardNumber);
  r.Enums("CardTypes", c.CardTypes);
  r.String("ItemName", c.ItemName);
  r.String("ItemType", c.ItemType);
  r.String("Icon", c.Icon);
  r.String("PropertyDescribe", c.PropertyDescribe);
  r.String("SkillNumber", c.SkillNumber);
  r.Records("CardEffect", c.CardEffect, &Fill);
  r.Refs("Effects", c.Effects);
}

void Fill(AssetReader& r, CharacterCard& c) {
  Fill(r, static_cast<CardBase&>(c));
  r.Bool("DefaultLockState", c.DefaultLockState);
  r.String("FirstWeaponContent", c.FirstWeaponContent);
  r.Refs("FirstWeapons", c.FirstWeapons);
  r.String("AppearanceContent", c.AppearanceContent);
  r.Refs("AppearanceDatas", c.AppearanceDatas);
  r.Strings("WantedTags", c.WantedTags);
}

void Fill(AssetReader& r, WeaponCard& c) {
  Fill(r, static_cast<CardBase&>(c));
  r.Enum("AttackType", c.AttackType);
  r.String("InGameSprite", c.InGameSprite);
  r.Int("BaseWeaponPrice", c.BaseWeaponPrice);
  r.Int("WeaponLevel", c.WeaponLevel);
  r.Bool("WeaponDefaultLock", c.WeaponDefaultLock);
  r.Ref("Stats", c.Stats);
  r.Ref("HigherLevelCard", c.HigherLevelCard);
}

void Fill(AssetReader& r, PropCard& c) {
  Fill(r, static_cast<CardBase&>(c));
  r.Int("PropLevel", c.PropLevel);
  r.Int("BasePropPrice", c.BasePropPrice);
  r.Bool("PropDefaultLock", c.PropDefaultLock);
  r.String("AppearanceContent", c.AppearanceContent);
  r.Refs("AppearanceDatas", c.AppearanceDatas);
  r.Int("NumberLimit", c.NumberLimit);
  r.Strings("Tags", c.Tags);
}

void Fill(AssetReader& r, DifficultyCard& c) {
  Fill(r, static_cast<CardBase&>(c));
  r.Int("DifficultyLevel", c.DifficultyLevel);
  r.Int("testNumber", c.testNumber);
}

void Fill(AssetReader& r, LevelUpCard& c) {
  Fill(r, static_cast<CardBase&>(c));
  r.Int("LevelUpCardLevel", c.LevelUpCardLevel);
}

void Fill(AssetReader& r, AppearanceData& a) {
  r.Int("CardNumber", a.CardNumber);
  r.String("Sprite", a.Sprite);
  r.String("Position", a.Position);
  r.Int("DisplayPriority", a.DisplayPriority);
  r.Int("Depth", a.Depth);
}

// Units, monsters and waves.

void Fill(AssetReader& r, UnitStats& s) {
  r.String("UnitTemplatePath", s.UnitTemplatePath);
  r.String("UnitTemplate", s.UnitTemplate);
  r.Int("Health", s.Health);
  r.Float("HealthIncreaseEachWave", s.HealthIncreaseEachWave);
  r.Int("Speed", s.Speed);
  r.Int("SpeedRandomization", s.SpeedRandomization);
  r.Int("Damage", s.Damage);
  r.Float("DamageIncreaseEachWave", s.DamageIncreaseEachWave);
  r.Int("CoinsDropped", s.CoinsDropped);
  r.Float("BaseDropChance", s.BaseDropChance);
  r.Float("ItemDropChance", s.ItemDropChance);
  r.Float("AttackCD", s.AttackCD);
  r.Float("knockback_resistance", s.knockback_resistance);
  r.Bool("can_drop_consumables", s.can_drop_consumables);
  r.Bool("always_drop_consumables", s.always_drop_consumables);
  r.Int("Armor", s.Armor);
  r.Float("ArmorIncreaseEachWave", s.ArmorIncreaseEachWave);
}

void Fill(AssetReader& r, MonsterSettings& m) {
  r.Int("ID", m.ID);
  r.Int("Nubmer", m.Nubmer);
  r.String("Name", m.Name);
  r.Ref("Settings", m.Settings);
}

void Fill(AssetReader& r, WaveUnitData& w) {
  r.String("Number", w.Number);
  r.Enum("UnitType", w.UnitType);
  r.Int("min_number", w.min_number);
  r.Int("max_number", w.max_number);
  r.Float("spawn_chance", w.spawn_chance);
  r.String("MonsterSettingsContent", w.MonsterSettingsContent);
  r.Ref("UnitData", w.UnitData);
}

void Fill(AssetReader& r, WaveData& w) {
  r.String("WaveNumber", w.WaveNumber);
  r.Records("GroupsData", w.GroupsData, &Fill);
}

void Fill(AssetReader& r, LevelProbability& l) {
  r.Int("Level", l.Level);
  r.Floats("Probability", l.Probability);
}

void Fill(AssetReader& r, ProbabilityData& p) { r.Records("LevelProbabilities", p.LevelProbabilities, &Fill); }

void Fill(AssetReader& r, SuitCardEffect& s) {
  r.Enum("WeaponClass", s.WeaponClass);
  r.Records("SetBonuses", s.SetBonuses, &Fill);
}

// The singleton catalogues.

void Fill(AssetReader& r, GameData& g) {
  r.Colors("LevelColors", g.LevelColors);
  r.Colors("LevelTextColors", g.LevelTextColors);
  r.String("OutLineMaterial", g.OutLineMaterial);
  r.String("FlashMaterial", g.FlashMaterial);
  r.Ref("PlayerStats", g.PlayerStats);
  r.String("LocalPlayerTemplate", g.LocalPlayerTemplate);
  r.String("BurningParticles", g.BurningParticles);
  r.Refs("CharacterEffects", g.CharacterEffects);
  r.Refs("WeaponEffects", g.WeaponEffects);
  r.Refs("PropEffects", g.PropEffects);
  r.Refs("AllCharacter", g.AllCharacter);
  r.Refs("AllWeapon", g.AllWeapon);
  r.Refs("AllProp", g.AllProp);
  r.Refs("AllDifficulty", g.AllDifficulty);
  r.Refs("AllLevelUpCards", g.AllLevelUpCards);
  r.Refs("AllMonsters", g.AllMonsters);
  r.Refs("AllWaveData", g.AllWaveData);
  r.Records("GroupsDataInAllWaves", g.GroupsDataInAllWaves, &Fill);
  r.Records("HordeGroups", g.HordeGroups, &Fill);
  r.Record("EliteGroup", g.EliteGroup, &Fill);
  r.Refs("AllWaveUnitData", g.AllWaveUnitData);
  r.Records("AllGameDifficultySettings", g.AllGameDifficultySettings, &Fill);
  r.Refs("AppearanceData", g.AppearanceData);
}

void Fill(AssetReader& r, ItemService& s) {
  r.Refs("Elites", s.Elites);
  r.String("PickupTemplate", s.PickupTemplate);
  r.Refs("Sets", s.Sets);
  r.String("StatMaxHpSprite", s.StatMaxHpSprite);
  r.String("BoxSprite", s.BoxSprite);
  r.String("LegendaryBoxSprite", s.LegendaryBoxSprite);
  r.String("PlayerBodyUI", s.PlayerBodyUI);
  r.Strings("LevelHeadBackground", s.LevelHeadBackground);
  r.Strings("LevelMaskBackground", s.LevelMaskBackground);
}

void Fill(AssetReader& r, ProgressData& p) { r.Record("EnemyScaling", p.EnemyScaling, &Fill); }

// The table.

template <class T>
std::unique_ptr<DataAsset> Create() {
  return std::make_unique<T>();
}

// `Base` is the class whose field reader T uses (T adds no fields of its own).
template <class T, class Base = T>
AssetTypes::Entry EntryOf() {
  return AssetTypes::Entry{&Create<T>, [](AssetReader& reader, DataAsset& asset) {
                             Fill(reader, static_cast<Base&>(static_cast<T&>(asset)));
                           }};
}

const std::unordered_map<std::string_view, AssetTypes::Entry>& Table() {
  static const std::unordered_map<std::string_view, AssetTypes::Entry> table = {
      {"Effect", EntryOf<Effect>()},
      {"NullEffect", EntryOf<NullEffect, Effect>()},
      {"WeaponBonusEffect", EntryOf<WeaponBonusEffect, Effect>()},
      {"PacifistEffect", EntryOf<PacifistEffect, Effect>()},
      {"StatEffect", EntryOf<StatEffect>()},
      {"StatGainsModificationEffect", EntryOf<StatGainsModificationEffect>()},
      {"GainStatForEveryStatEffect", EntryOf<GainStatForEveryStatEffect>()},
      {"ClassBonusEffect", EntryOf<ClassBonusEffect>()},
      {"ConvertStatEffect", EntryOf<ConvertStatEffect>()},
      {"HpCapEffect", EntryOf<HpCapEffect>()},
      {"ReplaceEffect", EntryOf<ReplaceEffect, Effect>()},
      {"TierEffect", EntryOf<TierEffect, Effect>()},
      {"RemoveSpeedEffect", EntryOf<RemoveSpeedEffect>()},
      {"StartingItemEffect", EntryOf<StartingItemEffect>()},
      {"WeaponStackEffect", EntryOf<WeaponStackEffect>()},
      {"GainStatEveryKilledEnemiesEffect", EntryOf<GainStatEveryKilledEnemiesEffect>()},
      {"BurnChanceEffect", EntryOf<BurnChanceEffect>()},
      {"BurningEffect", EntryOf<BurningEffect>()},
      {"ExplodingEffect", EntryOf<ExplodingEffect>()},
      {"ItemExplodingEffect", EntryOf<ItemExplodingEffect>()},
      {"ProjectileEffect", EntryOf<ProjectileEffect>()},
      {"AlienEyesEffect", EntryOf<AlienEyesEffect, ProjectileEffect>()},
      {"ProjectilesOnHitEffect", EntryOf<ProjectilesOnHitEffect>()},
      {"DealDamageWhenDeathEffect", EntryOf<DealDamageWhenDeathEffect, LuckDamageEffect>()},
      {"DealDamageWhenPickupGoldEffect", EntryOf<DealDamageWhenPickupGoldEffect, LuckDamageEffect>()},
      {"HealingEffect", EntryOf<HealingEffect, Effect>()},
      {"StructureEffect", EntryOf<StructureEffect>()},
      {"TurretEffect", EntryOf<TurretEffect, StructureEffect>()},
      {"SlowInZoneEffect", EntryOf<SlowInZoneEffect, Effect>()},
      {"WeaponStats", EntryOf<WeaponStats>()},
      {"MeleeWeaponStats", EntryOf<MeleeWeaponStats>()},
      {"RangedWeaponStats", EntryOf<RangedWeaponStats>()},
      {"CharacterCard", EntryOf<CharacterCard>()},
      {"WeaponCard", EntryOf<WeaponCard>()},
      {"PropCard", EntryOf<PropCard>()},
      {"DifficultyCard", EntryOf<DifficultyCard>()},
      {"LevelUpCard", EntryOf<LevelUpCard>()},
      {"AppearanceData", EntryOf<AppearanceData>()},
      {"UnitStats", EntryOf<UnitStats>()},
      {"MonsterSettings", EntryOf<MonsterSettings>()},
      {"WaveUnitData", EntryOf<WaveUnitData>()},
      {"WaveData", EntryOf<WaveData>()},
      {"SuitCardEffect", EntryOf<SuitCardEffect>()},
      {"ProbabilityData", EntryOf<ProbabilityData>()},
      {"GameData", EntryOf<GameData>()},
      {"ItemService", EntryOf<ItemService>()},
      {"ProgressData", EntryOf<ProgressData>()},
  };
  return table;
}

}  // namespace

const AssetTypes::Entry* AssetTypes::Find(const std::string& typeName) {
  auto it = Table().find(typeName);
  return it == Table().end() ? nullptr : &it->second;
}
