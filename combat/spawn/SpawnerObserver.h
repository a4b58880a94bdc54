#pragma once

#include <algorithm>
#include <memory>

#include "combat/units/Unit.h"

#include "run_model/base/EntityType.h"

class Entity;
class WaveData;
class WaveGroupData;

// Hears what the spawner does, for whoever watches a run (the headless run,
// the tests, the benchmarks); the spawner keeps no totals of its own.
class SpawnerObserver {
 public:
  virtual ~SpawnerObserver() = default;
  // A wave was entered.
  virtual void OnWaveEntered(const WaveData&) {}
  // The wave clock handed over a group.
  virtual void OnGroupHanded(const WaveGroupData&) {}
  // A warning marker was shown.
  virtual void OnMarkerShown() {}
  // A unit or structure object was made new (not taken from its pool).
  virtual void OnEntityCreated(Entity*, EntityType) {}
  // A unit or structure was placed, from its pool or new; `enemiesAlive` is
  // the count of live enemies once it is in its list.
  virtual void OnEntityPlaced(Entity*, EntityType, int /*enemiesAlive*/) {}
};

// One wave's totals, as the headless run prints them: groups handed over,
// markers shown, units and structures placed (and structures alone), objects made new, the most
// enemies alive at once, and the enemies and trees killed (a death at the
// wave's clean-up or at the enemy cap, with health left, is no kill).
// Entering a wave starts them again.
class SpawnerWaveCounts : public SpawnerObserver {
 public:
  int groups = 0;
  int markers = 0;
  int placed = 0;
  int structuresPlaced = 0;
  int created = 0;
  int peakEnemies = 0;

  int kills() const { return *kills_; }

  void OnWaveEntered(const WaveData&) override {
    groups = markers = placed = structuresPlaced = created = peakEnemies = 0;
    *kills_ = 0;
  }
  void OnGroupHanded(const WaveGroupData&) override { ++groups; }
  void OnMarkerShown() override { ++markers; }
  void OnEntityCreated(Entity* entity, EntityType type) override {
    ++created;
    // Pooled units keep the one subscription through all their lives; the
    // count is shared so a unit outliving these totals writes nowhere stale.
    if (auto* unit = dynamic_cast<Unit*>(entity); unit && type != EntityType::STRUCTURE)
      unit->AddUnitDead([kills = kills_](Unit* dead) {
        if (dead && dead->CurrentStats.health <= 0) ++*kills;
      });
  }
  void OnEntityPlaced(Entity*, EntityType type, int enemiesAlive) override {
    ++placed;
    if (type == EntityType::STRUCTURE) ++structuresPlaced;
    if (type != EntityType::STRUCTURE) peakEnemies = std::max(peakEnemies, enemiesAlive);
  }

 private:
  std::shared_ptr<int> kills_ = std::make_shared<int>(0);
};
