/*
 * Collects named calls under a lock and runs them in one batch. Posting appends to one list;
 * delivery swaps that list with a second, empty one, then finds each target by name and calls it
 * with the lock released. A callback that throws costs only its own message.
 */
#include "engine/core/MessageQueue.h"

#include <mutex>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"

namespace engine {
namespace {
struct Message {
  std::string object;
  std::string method;
  std::string text;
};
struct Queue {
  std::mutex mutex;
  std::vector<Message> pending;
  std::vector<Message> delivering;
};
Queue& State() {
  // Never destroyed: objects may still reach it while the process exits.
  static Queue& queue = *new Queue();
  return queue;
}
}  // namespace

void MessageQueue::Post(std::string objectName, std::string methodName, std::string text) {
  auto& q = State();
  std::lock_guard lock(q.mutex);
  q.pending.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

int MessageQueue::pendingCount() {
  auto& q = State();
  std::lock_guard lock(q.mutex);
  return static_cast<int>(q.pending.size());
}

void MessageQueue::Deliver() {
  auto& q = State();
  {
    std::lock_guard lock(q.mutex);
    if (q.pending.empty()) return;
    // Relies on delivering having been cleared at the end of the previous call: anything left in
    // it would land in pending and run again.
    q.delivering.swap(q.pending);
  }
  // Messages posted while these run wait for the next frame.
  for (auto& m : q.delivering) {
    GameObject* target = Find(m.object);
    if (!target) {
      Log::Warning("Message '" + m.method + "' dropped: no active object named '" + m.object + "'");
      continue;
    }
    // Starts true so that a call that throws, and so never assigns it, is not also reported as a
    // missing method.
    bool found = true;
    detail::RunGuarded("message '" + m.method + "'", m.object,
                       [&] { found = target->SendMessage(m.method, MethodArg{m.text}); });
    if (!found) Log::Warning("Message '" + m.method + "' dropped: no component of '" + m.object + "' has that method");
  }
  q.delivering.clear();
}

void RegisterMessageQueueTypes() {
  RegisterReset([] {
    auto& q = State();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
    q.delivering.clear();
  });
}

}  // namespace engine
