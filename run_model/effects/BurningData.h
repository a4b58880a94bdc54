#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

namespace engine {
class Component;
}

// Picks the look of a burn on a unit.
enum class BurningType { ELEMENTAL = 0, ENGINEERING = 1 };
template <>
struct EnumNames<BurningType> {
  static constexpr std::string_view names[] = {"ELEMENTAL", "ENGINEERING"};
};

// A burn record shared by effects, weapons and units; a plain value.
class BurningData {
 public:
  BurningData() = default;
  BurningData(float chance, float damage, int duration, int spread, ::BurningType burningType)
      : Chance(chance), Damage(damage), Duration(duration), Spread(spread), BurningType(burningType) {}

  float Chance = 0.0f;
  float Damage = 0.0f;
  int Duration = 0;
  int Spread = 0;
  ::BurningType BurningType = ::BurningType::ELEMENTAL;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("Chance", &BurningData::Chance);
    v.Field("Damage", &BurningData::Damage);
    v.Field("Duration", &BurningData::Duration);
    v.Field("Spread", &BurningData::Spread);
    v.Field("BurningType", &BurningData::BurningType);
  }

  // The scene component that deals the burn (not owned); set by the weapon.
  engine::Component* From = nullptr;

  // Adds (takes off) the other record's chance, damage, duration and spread;
  // the type and the source stay.
  void Merge(const BurningData& data);
  void Remove(const BurningData& data);
  // A member-wise copy that refers to the same source.
  BurningData Clone() const;
};
