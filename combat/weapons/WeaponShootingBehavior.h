#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

class WeaponBase;

// Carries out a weapon's attack and animates its picture while it does. The
// base does nothing; the melee and ranged behaviours derive from it. The
// motion's last step clears the weapon's attacking flag.
class WeaponShootingBehavior : public engine::Component {
 public:
  virtual void Init(WeaponBase* weapon);
  virtual void Shoot(float distance) { (void)distance; }

  // Tweens the picture's local position to `end` over `duration`, then calls `call`.
  void DoMoveAnimation(engine::Vector2 end, float duration, std::function<void()> call, engine::Ease ease);
  // Tweens the picture's local rotation to `end` (only z is used) by the shortest turn.
  void DoRotationAnimation(engine::Vector3 end, float duration, engine::Ease ease);

  engine::Transform* SpriteTrans() const { return m_SpriteTrans.get(); }

 protected:
  // Plays one random clip of `sounds` without a position.
  static void PlayShootingSound(const std::vector<std::string>& sounds);

  engine::Ref<engine::Transform> m_SpriteTrans;
  engine::Vector2 m_EndPos;
  engine::Vector3 m_EndAngle;
};
