// STAND-IN: deleted by the floating text's own work.
#include "combat/seams/TipManager.h"

#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

TipManager* TipManager::Instance() { return SceneSingleton<TipManager>::Get(); }
void TipManager::ClearInstance() { SceneSingleton<TipManager>::Clear(); }

void TipManager::OnUnitTookDamage(Unit*, int value, engine::Vector3, float, bool, float, HitType) {
  ++TookDamageHeard;
  LastValue = value;
}

void TipManager::ShowTip(TipType type, int value, engine::Vector3 position) {
  // Bounded: a long run heals thousands of times.
  if (Shown.size() < 4096) Shown.push_back({type, value, position});
}

void RegisterTipManagerTypes() {
  ARENA_REGISTER_TYPE(TipManager);
  SceneCaches::Register("TipManager", &TipManager::ClearInstance);
}
