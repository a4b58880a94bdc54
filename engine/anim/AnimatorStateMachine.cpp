/*
 * Plays one state of a shared controller at a time and moves between states as time passes and
 * parameters change. Update advances the clock, fires the clip events passed, looks for a
 * transition and takes it through ChangeState, which Play and Reset use as well. Callbacks may
 * call back into the machine at any of these points, so changeId_ counts the state changes and a
 * caller whose number is out of date stops. Parameter values lie in values_, in the order of the
 * controller's parameters.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"

namespace engine {
namespace {
// Needs static storage because currentStateName returns a reference to it.
const std::string kNoState;
// Bounds a chain of transitions: two states that lead to each other without conditions would
// otherwise loop forever within one update.
constexpr int kMaxTransitionsPerUpdate = 8;
}  // namespace

// Unknown names only cause warnings, as FindTransition passes over such transitions later. Until
// Reset runs, current_ may still point into the old graph, so it must not be read before that.
void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller, std::string ownerName) {
  controller_ = std::move(controller);
  ownerName_ = std::move(ownerName);
  if (controller_) {
    for (const auto& t : controller_->transitions()) {
      if (!t.from.empty() && !controller_->FindState(t.from))
        Log::Warning("Animator \"" + ownerName_ + "\": transition from unknown state \"" + t.from + "\"");
      if (!controller_->FindState(t.to))
        Log::Warning("Animator \"" + ownerName_ + "\": transition to unknown state \"" + t.to + "\"");
      for (const auto& c : t.conditions)
        if (!controller_->FindParameter(c.parameter))
          Log::Warning("Animator \"" + ownerName_ + "\": transition condition on unknown parameter \"" + c.parameter +
                       "\"");
    }
  }
  Reset();
}

void AnimatorStateMachine::Reset() {
  // Forgetting the current state first means that ChangeState sends no exit callback for it.
  current_ = nullptr;
  currentEntered_ = false;
  time_ = 0.0f;
  values_.clear();
  if (!controller_) return;
  // Rebuilt in parameter order, which keeps an index from ParameterIndex valid for values_.
  for (const auto& p : controller_->parameters())
    values_.push_back({p.type == AnimatorParameterType::Bool && p.defaultValue});
  if (const AnimatorState* start = controller_->FindState(controller_->defaultState())) ChangeState(start, 0.0f);
}

// Restarts the state even if it is the current one, with exit and enter callbacks. A normalised
// time of 0.5 in a 2 second clip starts at 1 second; negative values start at 0.
bool AnimatorStateMachine::Play(const std::string& state, float normalizedTime) {
  const AnimatorState* target = controller_ ? controller_->FindState(state) : nullptr;
  if (!target) {
    Log::Warning("Animator \"" + ownerName_ + "\" has no state \"" + state + "\"");
    return false;
  }
  float length = target->clip ? target->clip->length() : 0.0f;
  ChangeState(target, std::max(0.0f, normalizedTime) * length);
  return true;
}

int AnimatorStateMachine::ParameterIndex(const std::string& name, const char* action) const {
  if (controller_) {
    const auto& params = controller_->parameters();
    for (size_t i = 0; i < params.size(); ++i)
      if (params[i].name == name) return static_cast<int>(i);
  }
  Log::Warning("Animator \"" + ownerName_ + "\" has no parameter \"" + name + "\" (" + action + ")");
  return -1;
}

void AnimatorStateMachine::SetBool(const std::string& name, bool value) {
  int i = ParameterIndex(name, "SetBool");
  if (i >= 0) values_[static_cast<size_t>(i)].value = value;
}

bool AnimatorStateMachine::GetBool(const std::string& name) const {
  int i = ParameterIndex(name, "GetBool");
  return i >= 0 && values_[static_cast<size_t>(i)].value;
}

// The trigger stays set until a transition that names it is taken, or until ResetTrigger or Reset
// clears it.
void AnimatorStateMachine::SetTrigger(const std::string& name) {
  int i = ParameterIndex(name, "SetTrigger");
  if (i >= 0) values_[static_cast<size_t>(i)].value = true;
}

void AnimatorStateMachine::ResetTrigger(const std::string& name) {
  int i = ParameterIndex(name, "ResetTrigger");
  if (i >= 0) values_[static_cast<size_t>(i)].value = false;
}

const std::string& AnimatorStateMachine::currentStateName() const { return current_ ? current_->name : kNoState; }

float AnimatorStateMachine::ClipLength() const {
  return current_ && current_->clip ? std::max(0.0f, current_->clip->length()) : 0.0f;
}

// Not wrapped for looping clips: 5 seconds into a 2 second clip gives 2.5. A state without length
// counts as finished and gives 1.
float AnimatorStateMachine::normalizedTime() const {
  float length = ClipLength();
  return length > 0.0f ? time_ / length : 1.0f;
}

void AnimatorStateMachine::ChangeState(const AnimatorState* to, float startTime) {
  const unsigned id = ++changeId_;
  // A state that was never entered (we are inside its predecessor's exit
  // hook) is not exited either.
  const AnimatorState* previous = currentEntered_ ? current_ : nullptr;
  current_ = to;
  currentEntered_ = false;
  clipFinished_ = false;
  time_ = startTime;
  if (previous && callbacks_.stateExited) {
    callbacks_.stateExited(*previous);
    // The exit callback has already started another state, so entering this one now would report a
    // state that is no longer current.
    if (changeId_ != id) return;
  }
  // Set before the callback, so that a change made inside it exits this state properly.
  currentEntered_ = true;
  if (callbacks_.stateEntered) callbacks_.stateEntered(*to);
}

// Fires events in the half-open span from `from` up to `to`, so one on the border between two
// steps fires once. Returns false as soon as a callback changes the state; the caller must then
// stop, because time_ belongs to the new state.
bool AnimatorStateMachine::FireEvents(float from, float to) {
  // Holds the clip, since a callback may drop the controller while its events are being walked.
  std::shared_ptr<const AnimationClip> clip = current_->clip;
  if (!clip) return true;
  const unsigned id = changeId_;
  const float length = std::max(0.0f, clip->length());
  const auto& events = clip->events();
  auto fire = [&](const AnimationClipEvent& e) {
    if (callbacks_.clipEvent) callbacks_.clipEvent(e);
    return changeId_ == id;
  };
  if (clip->loop() && length > 0.0f) {
    // Every loop passed in this step fires its events again.
    double firstLoop = std::floor(static_cast<double>(from) / length);
    double lastLoop = std::floor(static_cast<double>(to) / length);
    // With length 1 and an event at 0.25, a step from 0.9 to 2.3 covers loops 0 to 2 and fires it
    // at 1.25 and 2.25.
    for (double k = firstLoop; k <= lastLoop; k += 1.0) {
      for (const auto& e : events) {
        if (e.time >= length) continue;
        double at = k * length + std::max(0.0f, e.time);
        if (at >= from && at < to && !fire(e)) return false;
      }
    }
    return true;
  }
  if (clipFinished_) return true;
  // Reaching the end also lets in events at exactly the clip's length, where later ones are
  // clamped. clipFinished_ stops them from firing again when the next step starts on that same
  // time.
  const bool reachesEnd = to >= length;
  if (reachesEnd) clipFinished_ = true;
  for (const auto& e : events) {
    float at = std::clamp(e.time, 0.0f, length);
    if (at >= from && (at < to || reachesEnd) && !fire(e)) return false;
  }
  return true;
}

bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    const auto& params = controller_->parameters();
    auto it =
        std::find_if(params.begin(), params.end(), [&](const AnimatorParameter& p) { return p.name == c.parameter; });
    if (it == params.end()) return false;
    bool value = values_[static_cast<size_t>(it - params.begin())].value;
    // A trigger ignores the condition's `value` and only has to be set.
    if (it->type == AnimatorParameterType::Trigger ? !value : value != c.value) return false;
  }
  return true;
}

// Compares unwrapped time, so an exit time of 1.5 on a looping 2 second clip is reached after 3
// seconds. Without length it is reached at once.
bool AnimatorStateMachine::ExitTimeReached(const AnimatorTransition& t) const {
  float length = ClipLength();
  return length <= 0.0f || time_ >= t.exitTime * length;
}

const AnimatorTransition* AnimatorStateMachine::FindTransition() const {
  // Transitions from any state are looked at first, then the state's own.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller_->transitions()) {
      bool anyState = t.from.empty();
      if (pass == 0 ? !anyState : t.from != current_->name) continue;
      if (anyState && !t.canTransitionToSelf && t.to == current_->name) continue;
      // Guarantees that Update finds the target state.
      if (!controller_->FindState(t.to)) continue;
      if (t.hasExitTime && !ExitTimeReached(t)) continue;
      if (!ConditionsHold(t)) continue;
      return &t;
    }
  }
  return nullptr;
}

void AnimatorStateMachine::Update(float deltaTime) {
  if (!current_ || !controller_) return;
  const float scaled = deltaTime * speed_;
  // Written this way round so that NaN is refused along with zero and negative time.
  if (!(scaled > 0.0f)) return;
  // Keep the graph alive even if a callback swaps the controller.
  std::shared_ptr<const AnimatorController> keep = controller_;
  float step = scaled * std::max(0.0f, current_->speed);
  for (int guard = 0; guard < kMaxTransitionsPerUpdate; ++guard) {
    const unsigned id = changeId_;
    float from = time_;
    time_ = from + step;
    // After a transition with nothing carried over the step is 0: no events fire, but the new
    // state's transitions are still tried.
    if (step > 0.0f && !FireEvents(from, time_)) return;
    const AnimatorTransition* t = FindTransition();
    if (!t) return;
    // Time played past the exit point carries over into the next state.
    float carry = 0.0f;
    if (t->hasExitTime && current_->speed > 0.0f) {
      float over = time_ - t->exitTime * ClipLength();
      // Example: at state speed 2, a step of 0.4 from 0.7 passes an exit point at 1 by 0.1, so
      // 0.05 seconds carry over. If the exit point was passed in an earlier update, `over` exceeds
      // the step and nothing carries.
      if (over > 0.0f && over <= step) carry = over / current_->speed;
    }
    // Triggers are consumed before the state changes, so one set again by an exit or enter hook is
    // kept.
    for (const auto& c : t->conditions) {
      const AnimatorParameter* p = controller_->FindParameter(c.parameter);
      if (p && p->type == AnimatorParameterType::Trigger) {
        int i = static_cast<int>(p - controller_->parameters().data());
        values_[static_cast<size_t>(i)].value = false;
      }
    }
    ChangeState(controller_->FindState(t->to), 0.0f);
    if (changeId_ != id + 1) return;  // a hook moved on by itself
    // The carried time is free of the old state's speed and takes on the new one's here.
    step = carry * std::max(0.0f, current_->speed);
  }
}

}  // namespace engine
