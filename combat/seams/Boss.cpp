// STAND-IN: deleted by the enemy kinds' own work.
#include "combat/seams/Boss.h"

#include "engine/core/TypeRegistry.h"

void RegisterBossTypes() { ARENA_REGISTER_TYPE(Boss, ARENA_BASE(MonsterController)); }
