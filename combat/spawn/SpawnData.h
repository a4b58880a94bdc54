#pragma once

#include <type_traits>
#include <variant>

#include "engine/io/Log.h"
#include "engine/math/Vector2.h"
#include "run_model/base/EntityType.h"

class UnitStats;
class StructureEffect;

// One placement request of the spawner: what kind, where, and the record of
// what to place (unit stats for units, a structure effect for structures).
// Recycled by the spawner.
class SpawnData {
 public:
  EntityType UnitType = EntityType::ENEMY;
  engine::Vector2 SpawnPos;
  std::variant<std::monostate, UnitStats*, StructureEffect*> Stats;

  template <class T>
  void InitData(EntityType unitType, engine::Vector2 spawnPos, T* data) {
    static_assert(std::is_same_v<T, UnitStats> || std::is_same_v<T, StructureEffect>);
    UnitType = unitType;
    SpawnPos = spawnPos;
    if (data)
      Stats = data;
    else
      Stats = std::monostate{};
  }

  // The record as T; null when there is none. A record of another kind is a
  // fault of the caller and is logged.
  template <class T>
  T* GetData() const {
    if (std::holds_alternative<std::monostate>(Stats)) return nullptr;
    if (auto* p = std::get_if<T*>(&Stats)) return *p;
    engine::Log::Error("SpawnData: the request carries a record of another kind");
    return nullptr;
  }

  void Clear() {
    SpawnPos = engine::Vector2::zero();
    Stats = std::monostate{};
  }
};
