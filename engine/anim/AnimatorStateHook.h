#pragma once

#include <string>

namespace engine {

class Animator;

// Game code attached to a state of an animator: told when the animator
// enters and leaves that state. Each animator gets its own hook objects.
class AnimatorStateHook {
 public:
  virtual ~AnimatorStateHook() = default;
  virtual void OnStateEnter(Animator& animator, const std::string& stateName) {
    (void)animator;
    (void)stateName;
  }
  virtual void OnStateExit(Animator& animator, const std::string& stateName) {
    (void)animator;
    (void)stateName;
  }
};

}  // namespace engine
