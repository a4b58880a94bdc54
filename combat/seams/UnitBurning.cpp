// STAND-INS of the unit's burning operations, until burning lands. A
// fire sets the burn when the unit has none and starts the "BurningTimer"
// sequence; each tick deals the burn's damage and counts it down. A second
// fire on a burning unit is ignored (no merge, no spread).
#include "combat/seams/AudioManager.h"
#include "combat/seams/BurningParticles.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "engine/task/Scheduler.h"
#include "run_model/stats/ExtensionsStatic.h"

void Unit::ApplyBurning(const ::BurningData& burning_data) {
  BurningParticles* burning = m_BurningParticles.get();
  if (burning) burning->BurningData = burning_data.Clone();
  if (BurningData) return;
  if (burning) burning->StartEmitting();
  BurningData = burning_data.Clone();
  // Started by name so that it can be stopped by name from every derived class.
  if (gameObject()->activeInHierarchy()) engine::Scheduler::Start(this, BurningTimer(), "BurningTimer");
  if (burning && BurningData->Spread >= 1) burning->ActivateSpread();
}

engine::Task Unit::BurningTimer() {
  for (;;) {
    co_await engine::WaitForSeconds(m_BurningTimer);
    OnBurningTimerTimeout();
  }
}

void Unit::OnBurningTimerTimeout() {
  if (!BurningData) return;
  Clip clip;
  if (AudioManager* audio = AudioManager::Instance(); audio && !audio->burn_sounds.empty())
    clip = audio->burn_sounds[engine::Random::Range(0, static_cast<int>(audio->burn_sounds.size()))];
  TakeDamage(ExtensionsStatic::FloatToInt(BurningData->Damage), nullptr, false, false, clip, 0.1f, false);
  if (!BurningData) return;
  BurningData->Duration -= 1;
  if (BurningData->Duration <= 0) {
    StopCoroutine("BurningTimer");
    BurningData.reset();
    if (BurningParticles* burning = m_BurningParticles.get()) {
      burning->StopEmitting();
      burning->DeactivateSpread();
    }
  }
}
