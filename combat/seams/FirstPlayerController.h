#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class UnitStats;

// STAND-IN for the player unit: its stats, its running smoke and the calls
// the match makes on it.
class FirstPlayerController : public engine::Component {
 public:
  ~FirstPlayerController() override;

  UnitStats* Stats() const { return m_Stats; }
  void SetStats(UnitStats* stats) { m_Stats = stats; }

  // Made ready for a wave.
  void Init() { ++initCalls; }
  // The end of a wave.
  void CleanUp() { ++cleanUpCalls; }

  // Plays while the player moves.
  engine::Ref<engine::ParticleSystem> RunSmoke;

  int initCalls = 0;
  int cleanUpCalls = 0;

 private:
  UnitStats* m_Stats = nullptr;
};
