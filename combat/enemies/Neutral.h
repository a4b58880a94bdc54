#pragma once

#include <memory>

#include "combat/units/Unit.h"
#include "engine/core/Ref.h"

namespace engine {
class ArmatureComponent;
class MeshRenderer;
struct ArmatureEvent;
}  // namespace engine

// The arena's neutral tree: a unit without movement or attack that dies
// after a number of damaging touches. The spawner places it but never steps
// it, so it neither moves nor flashes.
class Neutral : public Unit {
 public:
  int NumberOfHitsBeforeDying = 8;

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  void OnHurt() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;

  int CurrentNumberOfHits() const { return m_CurrentNumberOfHits; }
  engine::ArmatureComponent* Armature() const;
  engine::MeshRenderer* BodyMesh() const;
  bool DiesByAnimation() const { return m_DiesByAnimation; }

 private:
  void OnFrameEvent(const engine::ArmatureEvent& event);

  int m_CurrentNumberOfHits = 0;
  engine::Ref<engine::ArmatureComponent> m_ArmatureComponent;
  engine::Ref<engine::MeshRenderer> m_BodyMesh;
  bool m_DiesByAnimation = false;
  int m_ListenerToken = 0;
};
