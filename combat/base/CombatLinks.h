#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}
class EntitySpawnerManager;

// Lookups into classes that sit above the pools and projectiles (the spawner,
// the arena). The match controller installs them with its other hooks; each
// reads as "nothing" while none is installed.
class CombatLinks {
 public:
  using RandEnemyFn = engine::GameObject* (*)(const engine::Ref<EntitySpawnerManager>& spawner,
                                              engine::GameObject* ignore);
  using MapColorFn = engine::Color (*)();
  using WaveCountFn = int (*)();

  // A random live enemy of `spawner` other than `ignore`; null without a
  // spawner or an enemy.
  static engine::GameObject* GetRandEnemy(const engine::Ref<EntitySpawnerManager>& spawner, engine::GameObject* ignore);
  // The arena floor's colour; white without an arena.
  static engine::Color MapColor();

  // The number of waves of the match's difficulty; 0 (no last wave) while
  // none is installed.
  static int WaveCount();

  static void Install(RandEnemyFn randEnemy, MapColorFn mapColor);
  static void InstallWaveCount(WaveCountFn waveCount);
};
