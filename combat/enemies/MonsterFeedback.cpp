// The effect pools' enemy handlers read the enemy, so their bodies sit beside it.
#include "combat/enemies/MonsterController.h"
#include "combat/feedback/EffectPoolManager.h"
#include "engine/core/Transform.h"

void EffectPoolManager::OnEnemyStatsBoost(MonsterController* unit) {
  if (!unit) return;
  engine::Vector3 pos = unit->transform()->position();
  PlayBoostParticles({pos.x, pos.y}, StatsBoostParticles.get());
}

void EffectPoolManager::OnEnemyHealed(MonsterController* unit) {
  if (!unit) return;
  engine::Vector3 pos = unit->transform()->position();
  PlayBoostParticles({pos.x, pos.y}, HealParticles.get());
}
