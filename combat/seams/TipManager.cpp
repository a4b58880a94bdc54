#include "combat/seams/TipManager.h"

#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

ARENA_REGISTER_TYPE(TipManager);

namespace {
engine::Ref<TipManager> s_instance;
engine::ResetRegistrar resetTipManager([] { s_instance = nullptr; });
}  // namespace

TipManager* TipManager::Instance() {
  if (!s_instance) s_instance = engine::FindObjectOfType<TipManager>();
  return s_instance.get();
}

void TipManager::OnUnitTookDamage(Unit*, int value, engine::Vector3, float, bool, float, HitType) {
  ++TookDamageHeard;
  LastValue = value;
}
