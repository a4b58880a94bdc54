#pragma once

#include <string>

#include "run_model/data/DataAsset.h"

// The base numbers of one unit kind (and of the player).
class UnitStats : public DataAsset {
 public:
  std::string UnitTemplatePath;  // resource path of the unit's template
  std::string UnitTemplate;      // the template itself, as a resource path
  int Health = 3;
  float HealthIncreaseEachWave = 2.0f;
  int Speed = 250;
  int SpeedRandomization = 0;
  int Damage = 1;
  float DamageIncreaseEachWave = 1.0f;
  int CoinsDropped = 1;
  float BaseDropChance = 1.0f;
  float ItemDropChance = 1.0f;
  float AttackCD = 1.0f;
  float knockback_resistance = 0.0f;
  bool can_drop_consumables = true;
  bool always_drop_consumables = false;
  int Armor = 0;
  float ArmorIncreaseEachWave = 0.0f;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("UnitTemplatePath", &UnitStats::UnitTemplatePath);
    v.Field("UnitTemplate", &UnitStats::UnitTemplate);
    v.Field("Health", &UnitStats::Health);
    v.Field("HealthIncreaseEachWave", &UnitStats::HealthIncreaseEachWave);
    v.Field("Speed", &UnitStats::Speed);
    v.Field("SpeedRandomization", &UnitStats::SpeedRandomization);
    v.Field("Damage", &UnitStats::Damage);
    v.Field("DamageIncreaseEachWave", &UnitStats::DamageIncreaseEachWave);
    v.Field("CoinsDropped", &UnitStats::CoinsDropped);
    v.Field("BaseDropChance", &UnitStats::BaseDropChance);
    v.Field("ItemDropChance", &UnitStats::ItemDropChance);
    v.Field("AttackCD", &UnitStats::AttackCD);
    v.Field("knockback_resistance", &UnitStats::knockback_resistance);
    v.Field("can_drop_consumables", &UnitStats::can_drop_consumables);
    v.Field("always_drop_consumables", &UnitStats::always_drop_consumables);
    v.Field("Armor", &UnitStats::Armor);
    v.Field("ArmorIncreaseEachWave", &UnitStats::ArmorIncreaseEachWave);
  }

  // A unit with no health would be dead on arrival; an attack needs a pause.
  template <class V>
  static void Limits(V& v) {
    v.AtLeast("Health", &UnitStats::Health, 1);
    v.Positive("AttackCD", &UnitStats::AttackCD, 1.0f);
  }
};
