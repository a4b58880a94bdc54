/*
 * Holds three process-wide function pointers through which lower code asks about enemies, map
 * colour and wave count, each with a fallback while null.
 */
#include "combat/base/CombatLinks.h"

#include "engine/core/TestReset.h"

namespace {
CombatLinks::RandEnemyFn randEnemy = nullptr;
CombatLinks::MapColorFn mapColor = nullptr;
CombatLinks::WaveCountFn waveCount = nullptr;
}  // namespace

engine::GameObject* CombatLinks::GetRandEnemy(const engine::Ref<EntitySpawnerManager>& spawner,
                                              engine::GameObject* ignore) {
  return randEnemy ? randEnemy(spawner, ignore) : nullptr;
}

engine::Color CombatLinks::MapColor() { return mapColor ? mapColor() : engine::Color::white(); }

int CombatLinks::WaveCount() { return waveCount ? waveCount() : 0; }

void CombatLinks::InstallWaveCount(WaveCountFn w) { waveCount = w; }

// Replaces both pointers together, so passing null for one uninstalls it. The wave count is
// installed separately and stays untouched.
void CombatLinks::Install(RandEnemyFn r, MapColorFn m) {
  randEnemy = r;
  mapColor = m;
}

void RegisterCombatLinksTypes() {
  engine::RegisterReset([] {
    randEnemy = nullptr;
    mapColor = nullptr;
    waveCount = nullptr;
  });
}
