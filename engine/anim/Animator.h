#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LiveComponents.h"

namespace engine {

class SpriteRenderer;

// A state animator on an object. Each time it becomes enabled it starts over
// in the controller's default state with default parameters. It is advanced
// with scaled game time in the frame's animation phase; clip events call the
// named method on the components of this object (a name no component has is
// logged), the state hooks hear every enter and exit, and the current clip's
// tracks set their children's properties after each step.
class Animator : public Component {
 public:
  Animator();
  // A copy shares the controller and makes its own state hooks.
  Animator(const Animator& other);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return machine_.controller(); }

  bool Play(const std::string& state, float normalizedTime = 0.0f) { return machine_.Play(state, normalizedTime); }
  void SetBool(const std::string& name, bool value) { machine_.SetBool(name, value); }
  bool GetBool(const std::string& name) const { return machine_.GetBool(name); }
  void SetTrigger(const std::string& name) { machine_.SetTrigger(name); }
  void ResetTrigger(const std::string& name) { machine_.ResetTrigger(name); }
  float speed() const { return machine_.speed(); }
  void SetSpeed(float speed) { machine_.SetSpeed(speed); }

  const std::string& currentStateName() const { return machine_.currentStateName(); }
  bool IsInState(const std::string& name) const { return machine_.IsInState(name); }
  float normalizedTime() const { return machine_.normalizedTime(); }

  // The hooks made for `state` (in the controller's order), or none.
  std::vector<AnimatorStateHook*> GetStateHooks(const std::string& state) const;

  // Advances this animator alone (the frame loop uses StepAll).
  void Step(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  static void StepAll(float deltaTime);

 private:
  void Wire();
  void MakeHooks(const AnimatorController* controller);
  void OnClipEvent(const AnimationClipEvent& event);
  void RunHooks(const AnimatorState& state, bool enter);
  void ApplyTracks();
  SpriteRenderer* TrackRenderer(size_t track, const GameObject& target);

  // The objects the bound clip's tracks drive, by track (null when missing).
  const AnimationClip* trackClip_ = nullptr;
  std::shared_ptr<const AnimationClip> trackClipKeep_;
  std::vector<Ref<GameObject>> trackTargets_;
  std::vector<Ref<SpriteRenderer>> trackRenderers_;  // found at the first sprite or colour key

  AnimatorStateMachine machine_;
  std::vector<std::vector<std::unique_ptr<AnimatorStateHook>>> hooks_;  // by state index
  LiveSlot slot_;
  bool live_ = false;  // enabled: hooks and clip events reach game code
};

}  // namespace engine
