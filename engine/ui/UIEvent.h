#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// A call a template binds to an interface event: a method by name on a
// component of the page, through the engine's by-name registry, e.g.
//   {"target": {"ref": "Pause", "component": "UIMenuPause"}, "method": "GamePause", "arg": true}
// Without "arg" an event that carries a value (a toggle's state, a
// drop-down's index) passes that value.
struct SceneCall {
  Ref<Component> target;
  std::string method;
  MethodArg arg;
  bool hasArg = false;
};

// The scene-bound calls of one event, in the template's order.
class SceneCalls {
 public:
  // A call added by code: false (with a log line) when the target's class has
  // no such method, and nothing is added.
  bool Add(Component* target, std::string method);
  bool Add(Component* target, std::string method, MethodArg arg);
  const std::vector<SceneCall>& calls() const { return calls_; }
  bool empty() const { return calls_.empty(); }
  void Clear() { calls_.clear(); }
  // Runs each call whose target is still there; `value` is the event's own.
  void Invoke(const MethodArg& value) const;

 private:
  friend bool ReadTemplateField(const nlohmann::json& j, SceneCalls& out, const FieldInfo::Resolver& resolve);
  std::vector<SceneCall> calls_;
};

// Template field: a list of calls (or one). An entry whose target is not
// found, whose method is unknown to the target's class, or which is not a
// call is logged naming the template and the field, and left out; the rest
// stay.
bool ReadTemplateField(const nlohmann::json& j, SceneCalls& out, const FieldInfo::Resolver& resolve);

namespace detail {
inline MethodArg EventValue() { return {}; }
template <class A>
MethodArg EventValue(const A& value) {
  using V = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                std::is_same_v<V, std::string>)
    return MethodArg(value);
  else
    return {};
}
}  // namespace detail

// An interface event: the template's scene-bound calls first, then the
// listeners code added, in the order added. Each invocation works on a
// snapshot: a listener added meanwhile waits for the next one, a listener
// removed meanwhile is skipped, and the event's owner may be destroyed by
// any of them.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    listeners_.emplace_back(++lastToken_, std::move(listener));
    return lastToken_;
  }
  void RemoveListener(int token) {
    std::erase_if(listeners_, [token](const auto& e) { return e.first == token; });
  }
  // Code listeners only; the scene-bound calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  SceneCalls& sceneCalls() { return calls_; }
  const SceneCalls& sceneCalls() const { return calls_; }

  void Invoke(Args... args) {
    // Copies first: a call may destroy the owner, and this event with it.
    const SceneCalls calls = calls_;
    const auto snapshot = listeners_;
    const std::shared_ptr<bool> guard = guard_;
    calls.Invoke(detail::EventValue(args...));
    for (const auto& [token, listener] : snapshot) {
      if (!*guard) return;  // the event is gone
      const auto& now = listeners_;
      if (std::none_of(now.begin(), now.end(), [t = token](const auto& e) { return e.first == t; })) continue;
      listener(args...);
    }
  }

  UIEvent() = default;
  UIEvent(const UIEvent& other) : calls_(other.calls_), listeners_(other.listeners_), lastToken_(other.lastToken_) {}
  UIEvent& operator=(const UIEvent& other) {
    calls_ = other.calls_;
    listeners_ = other.listeners_;
    lastToken_ = other.lastToken_;
    return *this;
  }
  ~UIEvent() { *guard_ = false; }

  // Template field reader: the scene-bound calls.
  friend bool ReadTemplateField(const nlohmann::json& j, UIEvent& out, const FieldInfo::Resolver& resolve) {
    return ReadTemplateField(j, out.calls_, resolve);
  }

 private:
  SceneCalls calls_;
  std::vector<std::pair<int, Listener>> listeners_;
  int lastToken_ = 0;
  // False once this event is freed, for an invocation still walking its snapshot.
  std::shared_ptr<bool> guard_ = std::make_shared<bool>(true);
};

}  // namespace engine
