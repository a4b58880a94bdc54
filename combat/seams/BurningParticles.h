#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "run_model/effects/BurningData.h"

// STAND-IN for a unit's burn visual and its spread trigger, until
// burning lands. It plays and stops the emitter and switches the spread
// trigger; it does not spread burns or colour them.
class BurningParticles : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> Particle;    // found on the object or below when not set
  engine::Ref<engine::Collider2D> SpreadCollider;  // found on the object when not set
  std::optional<::BurningData> BurningData;        // the last burn handed to the unit

  void Awake() override;
  void OnEnable() override;

  // Spread off when the run has no "burning_spread".
  void InitData();
  void ActivateSpread();
  void DeactivateSpread();
  void StartEmitting();
  void StopEmitting();
  bool SpreadActive() const;
  // The spread step; nothing in the stand-in.
  void OnUpdate() {}
};
