// STAND-IN: deleted by the visual-effect pools' own work.
#include "combat/seams/EffectPoolManager.h"

#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

EffectPoolManager* EffectPoolManager::Instance() { return SceneSingleton<EffectPoolManager>::Get(); }
void EffectPoolManager::ClearInstance() { SceneSingleton<EffectPoolManager>::Clear(); }

// Ending a wave only raises the flag. Starting one without scenes lowers it and leaves the
// previous m_EffectScene handle in place.
void EffectPoolManager::SetCleanUpState(bool state, CacheSceneRegistry* scenes) {
  m_CleaningUp = state;
  if (state) return;
  if (scenes) m_EffectScene = scenes->Create("EffectScene");
}

// Only counts the call; the flag and the scene handle stay as they are.
void EffectPoolManager::ClearCache() { ++clearCacheCalls; }

// Of the event's arguments only value is kept, and each hit overwrites the last.
void EffectPoolManager::OnUnitTookDamage(Unit*, int value, engine::Vector3, float, bool, float, HitType) {
  ++TookDamageHeard;
  LastValue = value;
}

void RegisterEffectPoolManagerTypes() {
  ARENA_REGISTER_TYPE(EffectPoolManager);
  SceneCaches::Register("EffectPoolManager", &EffectPoolManager::ClearInstance);
}
