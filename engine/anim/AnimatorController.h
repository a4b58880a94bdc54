#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateHook.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;
};

// A bool condition holds when the parameter equals `value`; a trigger
// condition holds while the trigger is set (and consumes it when taken).
struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;            // normalised time of the source state's clip
  bool canTransitionToSelf = true;  // any-state transitions only

  AnimatorTransition& When(std::string parameter, bool value = true) {
    conditions.push_back({std::move(parameter), value});
    return *this;
  }
  AnimatorTransition& AfterExitTime(float normalizedTime = 1.0f) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: a state of length 0
  float speed = 1.0f;
  std::vector<AnimatorStateHookFactory> hooks;
};

// The authored state graph of an animator, shared by every animator that
// uses it. The first state added is the default unless another is named.
class AnimatorController {
 public:
  // "Animators/Turret" reads <data>/Animators/Turret.json once, with the clips
  // it names (see data/README.md); null after one log line when the file is
  // missing or does not parse.
  static std::shared_ptr<AnimatorController> Load(std::string_view path);

  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type, bool defaultValue = false);
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  void AddStateHook(const std::string& state, AnimatorStateHookFactory factory);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorParameter* FindParameter(const std::string& name) const;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const std::string& defaultState() const { return defaultState_; }

 private:
  friend void from_json(const nlohmann::json& j, AnimatorController& controller);

  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultState_;
};

// Template fields of this type (Animator's "controller") name it by path.
bool ReadTemplateField(const nlohmann::json& j, std::shared_ptr<const AnimatorController>& out);

}  // namespace engine
