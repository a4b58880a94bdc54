/*
 * Holds the life cycle shared by arena entities: Init revives and activates, Die only marks, and
 * DeathAniamtionFinished tells the listeners before it deactivates the object.
 */
#include "combat/units/Entity.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "run_model/base/ExtensionsProviders.h"

void Entity::Awake() {
  engine::Vector2 size = ExtensionsProviders::CurMapSize ? ExtensionsProviders::CurMapSize() : engine::Vector2{};
  // The size counts from the centre: (1000, 800) gives targets from (-950, -750) to (950, 750).
  MinPos = {50.0f - size.x, 50.0f - size.y};
  MaxPos = {size.x - 50.0f, size.y - 50.0f};
  InitSuccess = true;
}

void Entity::Init() {
  IsDead = false;
  gameObject()->SetActive(true);
}

void Entity::Die(engine::Vector2, bool) { IsDead = true; }

void Entity::DeathAniamtionFinished() {
  m_OnDead.Invoke(this);
  gameObject()->SetActive(false);
}

void RegisterEntityTypes() {
  ARENA_REGISTER_TYPE(Entity, ARENA_METHOD(DeathAniamtionFinished), ARENA_METHOD(DeactivateBurningSpread));
}
