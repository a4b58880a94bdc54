#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run_model/data/DataAsset.h"
#include "run_model/effects/BurningData.h"
#include "run_model/weapons/ScalingStat.h"

// A weapon's base numbers, authored for every weapon, structure, explosion and
// extra projectile. Authored records are shared and never changed during a run;
// per-wave numbers are worked out on copies.
class WeaponStats : public DataAsset {
 public:
  int coolDown = 60;  // ticks of 1/60 s between attacks
  int damage = 1;
  float accuracy = 1.0f;
  float critChance = 0.03f;
  float critDamage = 1.5f;
  int minRange = 0;
  int maxRange = 0;
  int knockback = 0;
  float effectScale = 0.0f;
  float lifeSteal = 0.0f;
  std::vector<ScalingStat> ScalingStats;
  std::vector<std::string> ShootingSounds;  // resource paths of the sound clips
  bool IsHealing = false;
  std::string CustomOnCooldownSprite;  // resource path; empty for none
  int Recoil = 25;
  float RecoilDuration = 0.1f;

  // Never authored: every record, asset or copy, starts with these.
  ::BurningData BurningData;
  int DamageStack = 0;
  float AttackSpeedMod = 0.0f;
  std::string col = "<color=#FBB20A>{0}</color>";
  std::string col_neutral = "<color=white>{0}</color>";
  std::string col_pos = "<color=#00ff00>{0}</color>";
  std::string col_neg = "<color=red>{0}</color>";
  std::string init = "<color=#555555>{0}</color>";
  std::string m_Builder;

  // Each field once: the authored ones under their data keys, and the numbers
  // effects raise by name (`FindNumericProperty`) under that name too.
  template <class V>
  static void Describe(V& v) {
    v.Field("coolDown", &WeaponStats::coolDown, "CoolDown");
    v.Field("damage", &WeaponStats::damage, "Damage");
    v.Field("accuracy", &WeaponStats::accuracy, "Accuracy");
    v.Field("critChance", &WeaponStats::critChance, "CritChance");
    v.Field("critDamage", &WeaponStats::critDamage, "CritDamage");
    v.Field("minRange", &WeaponStats::minRange, "MinRange");
    v.Field("maxRange", &WeaponStats::maxRange, "MaxRange");
    v.Field("knockback", &WeaponStats::knockback, "Knockback");
    v.Field("effectScale", &WeaponStats::effectScale, "EffectScale");
    v.Field("lifeSteal", &WeaponStats::lifeSteal, "LifeSteal");
    v.Field("ScalingStats", &WeaponStats::ScalingStats);
    v.Field("ShootingSounds", &WeaponStats::ShootingSounds);
    v.Field("IsHealing", &WeaponStats::IsHealing);
    v.Field("CustomOnCooldownSprite", &WeaponStats::CustomOnCooldownSprite);
    v.Field("Recoil", &WeaponStats::Recoil);
    v.Field("RecoilDuration", &WeaponStats::RecoilDuration);
    v.Property("DamageStack", &WeaponStats::DamageStack);
    v.Property("AttackSpeedMod", &WeaponStats::AttackSpeedMod);
  }

  // An attack needs at least one tick between shots.
  template <class V>
  static void Limits(V& v) {
    v.AtLeast("coolDown", &WeaponStats::coolDown, 1);
  }

  // A numeric property as effects name it ("Damage", "LifeSteal", ...): exactly
  // one of the two points at the record's field, or neither for a name that is
  // no numeric property.
  struct NumericProperty {
    int* intValue = nullptr;
    float* floatValue = nullptr;
    explicit operator bool() const { return intValue != nullptr || floatValue != nullptr; }
  };
  NumericProperty FindNumericProperty(std::string_view name);

  // The tooltip of these effective stats compared with the base `stats`.
  virtual std::string GetText(const WeaponStats& stats);
  virtual std::string GetDamageText(const WeaponStats& stats);
  virtual std::string GetCritDamageText(const WeaponStats& stats);
  virtual std::string GetCritChanceText(const WeaponStats& stats);
  virtual std::string GetCooldwonText(const WeaponStats& stats);
  virtual std::string GetKnockbackText(const WeaponStats& stats);
  virtual std::string GetRangeText(const WeaponStats& stats);
  virtual std::string GetBouncingText(const WeaponStats& stats);
  virtual std::string GetPiercingText(const WeaponStats& stats);
  virtual std::string GetLifestealText(const WeaponStats& stats);

  // The format a number takes against its base: better, worse or equal.
  // Callers negate both where smaller is better.
  std::string GetColor(float value, float base_value) const;
  std::string GetDamageTextWithScalingStats(const WeaponStats& stats, int nb_projectiles);

 protected:
  // `col` filled with the translation of `term`.
  std::string Label(std::string_view term) const;
};
