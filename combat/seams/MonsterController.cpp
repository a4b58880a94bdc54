// STAND-IN: deleted by the enemy controller's own work.
#include "combat/seams/MonsterController.h"

#include "engine/core/TypeRegistry.h"

void MonsterController::Init() {
  Unit::Init();
  InitCurrentStats();
}

void MonsterController::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  Unit::Die(knockback_vector, isClearUp);
  DeathAniamtionFinished();
}

void RegisterMonsterControllerTypes() { ARENA_REGISTER_TYPE(MonsterController); }
