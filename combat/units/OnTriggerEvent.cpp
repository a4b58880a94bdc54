/*
 * Finds the trigger's collider once in Awake and lets its owner switch it; without a collider the
 * switch does nothing.
 */
#include "combat/units/OnTriggerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

void OnTriggerEvent::Awake() { m_Collider = gameObject()->GetComponent<engine::Collider2D>(); }

void OnTriggerEvent::SetColliderState(bool enable) {
  if (engine::Collider2D* c = m_Collider.get()) c->SetEnabled(enable);
}

void RegisterOnTriggerEventTypes() { ARENA_REGISTER_TYPE(OnTriggerEvent); }
