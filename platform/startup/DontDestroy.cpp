/*
 * Keeps the first object to wake alive across scene loads through the static Instance; while it
 * lives, a later copy destroys its own object and returns without touching the slot.
 */
#include "platform/startup/DontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

engine::Ref<DontDestroy> DontDestroy::Instance;

void DontDestroy::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void RegisterDontDestroyTypes() {
  ARENA_REGISTER_TYPE(DontDestroy);
  engine::RegisterReset([] { DontDestroy::Instance.Reset(); });
}
