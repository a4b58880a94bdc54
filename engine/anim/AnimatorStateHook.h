#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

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

using AnimatorStateHookFactory = std::function<std::unique_ptr<AnimatorStateHook>()>;

// Hook classes an animator controller document may name ({"type": "X",
// "fields": {...}}). A reader turns the entry's fields into a factory (it
// logs a bad field with `where`, e.g. "Animators/Turret.json: states[1].hooks[0].ExitStateName").
// Registrations are code, so the test reset keeps them.
class AnimatorStateHooks {
 public:
  using Reader = std::function<AnimatorStateHookFactory(const nlohmann::json& fields, const std::string& where)>;
  static void Register(std::string type, Reader reader);
  static const Reader* Find(std::string_view type);
};

}  // namespace engine
