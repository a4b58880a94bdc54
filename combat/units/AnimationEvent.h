#pragma once

#include <string>

#include "engine/anim/AnimatorStateHook.h"
#include "engine/core/Ref.h"

class Entity;

// Attached to a state of an entity's animator: when the animator leaves the
// state, the entity hears OnAnimationFinished with ExitStateName (turrets act
// on it).
class AnimationEvent : public engine::AnimatorStateHook {
 public:
  std::string ExitStateName = "Death";

  void OnStateExit(engine::Animator& animator, const std::string& stateName) override;

 private:
  engine::Ref<Entity> m_Entity;  // found on first use
};
