#include "combat/seams/EffectPoolManager.h"

#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

ARENA_REGISTER_TYPE(EffectPoolManager);

namespace {
engine::Ref<EffectPoolManager> s_instance;
engine::ResetRegistrar resetEffectPoolManager([] { s_instance = nullptr; });
}  // namespace

EffectPoolManager* EffectPoolManager::Instance() {
  if (!s_instance) s_instance = engine::FindObjectOfType<EffectPoolManager>();
  return s_instance.get();
}

void EffectPoolManager::OnUnitTookDamage(Unit*, int value, engine::Vector3, float, bool, float, HitType) {
  ++TookDamageHeard;
  LastValue = value;
}
