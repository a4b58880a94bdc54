/*
 * Stores the values of a hit and switches the collider that delivers it. Whoever owns the hit box
 * loads it through SetDamage and SetKnockBack; HurtBox and Unit read the values on contact.
 */
#include "combat/units/HitBox.h"

#include "combat/units/ProjectilesOnHit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

// Replaces all six values together, so an empty burn clears the one loaded before. Knockback,
// effects and ignored units stay as they were.
void HitBox::SetDamage(int p_value, float p_accuracy, float p_crit_chance, float p_crit_damage,
                       std::optional<BurningData> p_burning_data, bool p_is_healing) {
  Damage = p_value;
  accuracy = p_accuracy;
  Crit_chance = p_crit_chance;
  Crit_damage = p_crit_damage;
  Burning_data = std::move(p_burning_data);
  is_healing = p_is_healing;
}

void HitBox::SetKnockBack(engine::Vector2 direction, float amount) {
  Knockback_direction = direction;
  Knockback_amount = amount;
}

engine::Collider2D* HitBox::collider() {
  if (!m_Collider && gameObject()) m_Collider = gameObject()->GetComponent<engine::Collider2D>();
  return m_Collider.get();
}

// A missing collider counts as disabled, which makes HurtBox drop the contact.
bool HitBox::ColliderIsDisabled() {
  engine::Collider2D* c = collider();
  return !c || !c->enabled();
}

void HitBox::EnableCollider() {
  if (engine::Collider2D* c = collider()) c->SetEnabled(true);
}

void HitBox::DisableCollider() {
  if (engine::Collider2D* c = collider()) c->SetEnabled(false);
}

void RegisterHitBoxTypes() {
  ARENA_REGISTER_TYPE(HitBox, ARENA_FIELD(Damage), ARENA_FIELD(Knockback_amount), ARENA_FIELD(Crit_chance),
                      ARENA_FIELD(Crit_damage), ARENA_FIELD(Effect_scale), ARENA_FIELD(Deals_damage),
                      ARENA_FIELD(accuracy), ARENA_FIELD(is_healing), ARENA_METHOD(EnableCollider),
                      ARENA_METHOD(DisableCollider));
}
