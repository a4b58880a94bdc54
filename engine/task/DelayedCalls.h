#pragma once

#include <string_view>

namespace engine {

class Component;

// Delayed calls of registered methods by name, on game time.
class DelayedCalls {
 public:
  static void Add(Component* owner, std::string_view method, float delay);
  static void Cancel(const Component* owner);
  static void Cancel(const Component* owner, std::string_view method);
  static bool Has(const Component* owner);
  static bool Has(const Component* owner, std::string_view method);
  // Frame loop: calls the ones due, in the order they were asked for.
  static void RunDue();
};

}  // namespace engine
