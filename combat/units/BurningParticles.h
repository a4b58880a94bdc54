#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "run_model/effects/BurningData.h"

class Unit;

// A unit's burn visual and the trigger through which its burn spreads: the
// emitter takes the burn kind's colour, and while a burn with spread is
// handed to the unit, the first burning neighbour in contact gets it once.
class BurningParticles : public engine::Component {
 public:
  std::shared_ptr<engine::Gradient> RedColor;      // colour over lifetime of elemental burns
  std::shared_ptr<engine::Gradient> BlueColor;     // colour over lifetime of engineering burns
  engine::Ref<engine::ParticleSystem> Particle;    // found on the object or below when not set
  engine::Ref<engine::Collider2D> SpreadCollider;  // found on the object when not set
  // A copy of the last burn record handed to the unit (not its merged burn).
  std::optional<::BurningData> BurningData;

  template <class B>
  static void DescribeFields(B& b) {
    b.Field("RedColor", &BurningParticles::RedColor);
    b.Field("BlueColor", &BurningParticles::BlueColor);
  }

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // A new life of the unit: the last life's record and flames are gone; the
  // spread is off when the run has no "burning_spread".
  void InitData();
  void ActivateSpread();
  void DeactivateSpread();
  void StartEmitting();
  void StopEmitting();
  void UpdateColor();
  bool SpreadActive() const;
  // The spread step, once a frame of the owning unit.
  void OnUpdate();

  // Units in contact with the spread trigger, once per collider of theirs
  // that entered. Weak: a neighbour destroyed with its scene reads absent.
  const std::vector<engine::Ref<Unit>>& Bodies() const { return m_Bodies; }

 private:
  Unit* Owner();

  std::vector<engine::Ref<Unit>> m_Bodies;
  engine::Ref<Unit> m_Owner;
};
