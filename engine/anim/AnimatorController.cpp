#include "engine/anim/AnimatorController.h"

#include "engine/io/Log.h"

namespace engine {

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, bool defaultValue) {
  for (auto& p : parameters_) {
    if (p.name == name) {
      p.type = type;
      p.defaultValue = defaultValue;
      return p;
    }
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  return parameters_.back();
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  if (defaultState_.empty()) defaultState_ = name;
  for (auto& s : states_) {
    if (s.name == name) {
      s.clip = std::move(clip);
      s.speed = speed;
      return s;
    }
  }
  states_.push_back({std::move(name), std::move(clip), speed, {}});
  return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition({}, std::move(to));
}

void AnimatorController::AddStateHook(const std::string& state, AnimatorStateHookFactory factory) {
  for (auto& s : states_) {
    if (s.name == state) {
      s.hooks.push_back(std::move(factory));
      return;
    }
  }
  Log::Warning("Animator controller has no state \"" + state + "\" for a state hook");
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace engine
