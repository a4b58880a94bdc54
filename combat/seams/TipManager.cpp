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

void RegisterTipManagerTypes() {
  ARENA_REGISTER_TYPE(TipManager);
  SceneCaches::Register("TipManager", &TipManager::ClearInstance);
}
