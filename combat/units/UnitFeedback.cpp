// The damage handlers of the floating text and the effect pools read the unit,
// so their bodies sit beside it; the two classes live below the units.
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/units/Unit.h"
#include "engine/core/Transform.h"

void TipManager::OnUnitTookDamage(Unit* unit, int value, engine::Vector3, float, bool is_crit, float, HitType hitType) {
  if (!unit) return;
  ShowDamage(unit->transform()->position(), unit->IsPlayer(), value, is_crit, hitType != HitType::NORMAL);
}

void EffectPoolManager::OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float, bool,
                                         float effect_scale, HitType) {
  // A dodged hit (0) shows nothing.
  if (!unit || value <= 0) return;
  engine::Vector3 pos = unit->transform()->position() + knockback_direction * 30.0f;
  PlayHitParticles({pos.x, pos.y}, {knockback_direction.x, knockback_direction.y}, effect_scale);
}

void EffectPoolManager::OnEnemySpeedRemoved(Unit* unit) {
  if (!unit) return;
  engine::Vector3 pos = unit->transform()->position();
  PlayBoostParticles({pos.x, pos.y}, SpeedRemoveParticles.get());
}
