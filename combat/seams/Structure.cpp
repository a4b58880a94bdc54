/*
 * Ties a structure to its record and finishes its death within Die, the base death first; a null
 * record empties the pool key.
 */
#include "combat/seams/Structure.h"

#include "engine/core/TypeRegistry.h"
#include "run_model/combat_effects/StructureEffect.h"

void Structure::SetData(StructureEffect* data) {
  Data = data;
  Owner = data ? data->StructureTemplate : std::string();
}

void Structure::Die(engine::Vector2 knockback, bool isClearUp) {
  Entity::Die(knockback, isClearUp);
  DeathAniamtionFinished();
}

void RegisterStructureTypes() { ARENA_REGISTER_TYPE(Structure); }
