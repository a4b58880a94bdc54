#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// The running state of one animator over a shared controller: current state
// and its time, parameter values, transitions and clip events. Transitions
// are instant. Callbacks may play another state or change parameters; the
// machine then continues from the new state.
class AnimatorStateMachine {
 public:
  struct Callbacks {
    std::function<void(const AnimationClipEvent&)> clipEvent;
    std::function<void(const AnimatorState&)> stateEntered;
    std::function<void(const AnimatorState&)> stateExited;
  };

  void SetController(std::shared_ptr<const AnimatorController> controller, std::string ownerName = {});
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  // The name log lines give for this animator.
  void SetOwnerName(std::string ownerName) { ownerName_ = std::move(ownerName); }

  // Parameters back to their defaults, triggers cleared, the default state
  // entered from its start (no exit hook for the state left behind).
  void Reset();

  // Enters `state` at a normalised time (0 = its start), leaving the current
  // one. An unknown name is logged and changes nothing.
  bool Play(const std::string& state, float normalizedTime = 0.0f);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Empty without a controller or states.
  const std::string& currentStateName() const;
  bool IsInState(const std::string& name) const { return current_ && current_->name == name; }
  // The state being played, or null.
  const AnimatorState* currentState() const { return current_; }
  // Seconds of the current state's clip played (not wrapped for loops) ...
  float stateTime() const { return time_; }
  // ... and the same as a fraction of the clip's length.
  float normalizedTime() const;

  // `deltaTime` is scaled game time; the animator's and the state's speeds
  // apply on top. Nothing moves at 0.
  void Update(float deltaTime);

 private:
  struct Value {
    bool value = false;
  };
  int ParameterIndex(const std::string& name, const char* action) const;
  void ChangeState(const AnimatorState* to, float startTime);
  bool FireEvents(float from, float to);  // false when a callback changed the state
  const AnimatorTransition* FindTransition() const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimeReached(const AnimatorTransition& t) const;
  float ClipLength() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::string ownerName_;
  Callbacks callbacks_;
  std::vector<Value> values_;  // by parameter index
  const AnimatorState* current_ = nullptr;
  bool currentEntered_ = false;
  bool clipFinished_ = false;  // a non-looping clip's events are spent
  float time_ = 0.0f;
  float speed_ = 1.0f;
  unsigned changeId_ = 0;
};

}  // namespace engine
