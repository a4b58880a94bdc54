// STAND-IN: deleted by the visual-effect pools' own work.
#include "combat/seams/EffectPoolManager.h"

#include "combat/match/GameManager.h"
#include "combat/match/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

EffectPoolManager* EffectPoolManager::Instance() { return SceneSingleton<EffectPoolManager>::Get(); }
void EffectPoolManager::ClearInstance() { SceneSingleton<EffectPoolManager>::Clear(); }

void EffectPoolManager::SetCleanUpState(bool state) {
  m_CleaningUp = state;
  if (state) return;
  if (GameManager* match = GameManager::Instance()) m_EffectScene = match->CreateCacheScene("EffectScene");
}

void EffectPoolManager::ClearCache() { ++clearCacheCalls; }

void EffectPoolManager::OnUnitTookDamage(Unit*, int value, engine::Vector3, float, bool, float, HitType) {
  ++TookDamageHeard;
  LastValue = value;
}

void RegisterEffectPoolManagerTypes() {
  ARENA_REGISTER_TYPE(EffectPoolManager);
  GameManager::RegisterSceneCache("EffectPoolManager", &EffectPoolManager::ClearInstance);
}
