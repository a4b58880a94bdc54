#pragma once

#include <memory>

#include "combat/structures/Turret.h"
#include "combat/units/HitBox.h"
#include "engine/audio/AudioClip.h"

// Circles the player anticlockwise, slows the enemies it touches and shoots
// like a turret.
class WanderingBot : public Turret {
 public:
  std::shared_ptr<engine::AudioClip> SlowSound;

  void Awake() override;
  void Init() override;
  void OnUpdate() override;
  void OnSlowHitBoxHitSomething(Unit* unit);

  float Distance() const { return m_Distance; }
  float RotationSpeed() const { return m_RotationSpeed; }
  float Angle() const { return m_Angle; }
  HitBox* SlowHitBox() const { return m_SlowHitBox.get(); }

 private:
  float m_Distance = 0.0f;
  float m_RotationSpeed = 0.0f;  // radians a second
  float m_Angle = 0.0f;          // radians
  engine::Ref<engine::Transform> m_Player;
  engine::Ref<HitBox> m_SlowHitBox;
};
