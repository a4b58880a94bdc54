#pragma once

#include <string>

#include "combat/units/Behavior.h"

// Base of an enemy's attack: stepped in the physics step and told of the
// skeleton's authored events. The base does nothing.
class AttackBehavior : public Behavior {
 public:
  virtual void OnFixUpdate() {}
  virtual void StartShoot() {}
  virtual void AnimationFinished(std::string anim_name) { (void)anim_name; }
  virtual void Shoot() {}

 protected:
  bool m_IsShooting = false;
};
