#pragma once

#include <string>
#include <vector>

#include "run_model/BurningData.h"
#include "run_model/DataAsset.h"
#include "run_model/ScalingStat.h"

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
};
