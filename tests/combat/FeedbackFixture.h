#pragma once

#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"

namespace combat_test {

// A floating-text manager on a world-space canvas, every text template and
// the kill icon under it, and two stat icons ("stat_max_hp", "stat_armor").
TipManager* MakeTipManager();
// Effect pools with a short, self-reporting particle template for each kind
// (inactive, as in the scene) and a hit-flash template.
EffectPoolManager* MakeEffectPools();
// A particle template that stops after `seconds` and reports it.
ParticleEvent* MakeParticleTemplate(const char* name, float seconds = 0.2f);

}  // namespace combat_test
