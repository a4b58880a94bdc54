#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Projectile;

// The rotating holder of an enemy's orbiting projectiles; the enemy steps it
// every frame.
class Pivot : public engine::Component {
 public:
  float RotationSpeed = 0.0f;  // radians per second
  std::vector<engine::Ref<Projectile>> Projectiles;

  void OnUpdate(float deltaTime);
  float Direction() const { return m_Direction; }

 protected:
  void Awake() override;

  float m_Rotation = 0.0f;  // radians
  float m_Direction = 1.0f;
};
