#include "combat/units/HurtBox.h"

#include "combat/units/HitBox.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

void HurtBox::Awake() { m_Parent = gameObject()->GetComponentInParent<Unit>(); }

Unit* HurtBox::Parent() const { return m_Parent.get(); }

void HurtBox::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only the other collider's own object counts, not its parents.
  engine::GameObject* go = other.gameObject();
  HitBox* hit = go ? go->GetComponent<HitBox>() : nullptr;
  // A hit box switched off earlier in this step (a projectile retired by the
  // unit it hit first) hurts nobody else.
  if (!hit || !other.isActiveAndEnabled() || hit->ColliderIsDisabled()) return;
  if (Unit* parent = m_Parent.get()) parent->OnHurtBoxAreaEntered(hit);
}

engine::Collider2D* HurtBox::collider() {
  if (!m_Collider && gameObject()) m_Collider = gameObject()->GetComponent<engine::Collider2D>();
  return m_Collider.get();
}

bool HurtBox::ColliderIsDisable() {
  engine::Collider2D* c = collider();
  return !c || !c->enabled();
}

void HurtBox::EnableCollider() {
  if (engine::Collider2D* c = collider()) c->SetEnabled(true);
}

void HurtBox::DisableCollider() {
  if (engine::Collider2D* c = collider()) c->SetEnabled(false);
}

void RegisterHurtBoxTypes() {
  ARENA_REGISTER_TYPE(HurtBox, ARENA_METHOD(EnableCollider), ARENA_METHOD(DisableCollider));
}
