/*
 * Queues calls of registered methods by name and runs them from the frame loop once their game
 * time has come. Add checks the method and appends an entry; RunDue walks the entries in that
 * order. Cancelling or running an entry only marks it dead, and RunDue erases dead ones when its
 * pass ends, so called methods may freely add and cancel calls.
 */
#include "engine/task/DelayedCalls.h"

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct Call {
  Component* owner;
  std::string method;
  double due;
  uint64_t frame;
  bool dead = false;
};
struct State {
  std::vector<Call> calls;  // in the order asked for
  bool running = false;
};
State& S() {
  // Never destroyed: objects may still reach it while the process exits.
  static State& state = *new State();
  return state;
}
}  // namespace

void DelayedCalls::Add(Component* owner, std::string_view method, float delay) {
  if (!owner || owner->destroyed()) return;
  const TypeInfo* info = TypeRegistry::Of(*owner);
  // Checked when asked for, so a wrong name is logged here and not when the call falls due.
  if (!info || !info->FindMethod(method)) {
    Log::Error("Invoke: '" + std::string(method) + "' is not a method registered for '" + TypeRegistry::NameOf(*owner) +
               "' on '" + owner->name() + "'");
    return;
  }
  // A negative or NaN delay fails the comparison and counts as 0. The stored frame number still
  // holds such a call back until a later frame.
  S().calls.push_back(
      {owner, std::string(method), Time::timeAsDouble() + (delay > 0 ? delay : 0.0f), Time::frameCount()});
}

void DelayedCalls::Cancel(const Component* owner) {
  for (auto& c : S().calls)
    if (c.owner == owner) c.dead = true;
}

void DelayedCalls::Cancel(const Component* owner, std::string_view method) {
  for (auto& c : S().calls)
    if (c.owner == owner && c.method == method) c.dead = true;
}

bool DelayedCalls::Has(const Component* owner) {
  for (auto& c : S().calls)
    if (c.owner == owner && !c.dead) return true;
  return false;
}

bool DelayedCalls::Has(const Component* owner, std::string_view method) {
  for (auto& c : S().calls)
    if (c.owner == owner && !c.dead && c.method == method) return true;
  return false;
}

void DelayedCalls::RunDue() {
  auto& s = S();
  // A called method that gets back here returns before Done exists, so the outer pass keeps its
  // flag and its entries.
  if (s.running || s.calls.empty()) return;
  s.running = true;
  struct Done {
    ~Done() {
      auto& st = S();
      std::erase_if(st.calls, [](const Call& c) { return c.dead; });
      st.running = false;
    }
  } done;
  const double now = Time::timeAsDouble();
  const uint64_t frame = Time::frameCount();
  const size_t count = s.calls.size();  // calls asked for by these wait a frame
  for (size_t i = 0; i < count; ++i) {
    Call& c = s.calls[i];
    // The small slack absorbs rounding: a call due at 0.3 runs when the clock reads 0.2999995.
    if (c.dead || c.frame >= frame || now + 1e-6 < c.due) continue;
    // Marked before the call, so Has no longer reports it and the method can queue itself again.
    c.dead = true;
    // Owner and name are taken out first: an Add during the call may reallocate the vector and
    // leave c dangling.
    Component* owner = c.owner;
    std::string method = std::move(c.method);
    c.method.clear();
    detail::RunGuarded("Invoke '" + method + "'", owner->name(), [&] { TypeRegistry::Call(*owner, method); });
  }
}

void RegisterDelayedCallsTypes() {
  RegisterReset([] { S() = State{}; });
}

}  // namespace engine
