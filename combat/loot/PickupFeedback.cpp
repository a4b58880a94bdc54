// The gold pickup's effect reads the pickup, so its body sits beside it.
#include "combat/feedback/EffectPoolManager.h"
#include "combat/loot/PickupBase.h"
#include "engine/core/Transform.h"

void EffectPoolManager::OnGoldPickedUp(PickupBase* pickup) {
  // Collected after the wave's clock ran out: no effect.
  if (m_CleaningUp || !pickup) return;
  engine::Vector3 pos = pickup->transform()->position();
  PlayGoldPickupEffect({pos.x, pos.y});
}
