#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A multicast callback: an ordered list of subscriptions, each called in
// subscription order with the same arguments.
//
// Subscriptions are (object, method) pairs, like the game's listeners that add
// a handler when created and take it away when destroyed; the same pair may be
// added more than once and is then called once per addition. Removing a pair
// takes away its last addition. Handlers without an object (lambdas) are added
// with a token instead.
//
// Raising works on the subscriptions present when it starts: a handler added
// while raising is first called by the next raise; a handler removed while
// raising is not called any more, so a listener destroyed by an earlier
// handler is never reached. An exception from a handler ends the raise.
//
// A listener that is an engine object is skipped once it is destroyed, even
// if it forgot to unsubscribe: a dead listener is never called.
template <class... Args>
class GameEvent {
 public:
  using Handler = std::function<void(Args...)>;

  struct Token {
    std::uint64_t id = 0;
  };

  template <class T, class Method>
  void Add(T* target, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "Add(target, &Class::Method)");
    auto entry = std::make_shared<Entry>();
    entry->key = MakeKey(target, method);
    if constexpr (std::is_base_of_v<engine::Object, T>) entry->owner = static_cast<engine::Object*>(target);
    entry->handler = [target, method](Args... args) { std::invoke(method, target, std::forward<Args>(args)...); };
    entries_.push_back(std::move(entry));
  }

  // Removes the last subscription of this object and method; nothing when there is none.
  template <class T, class Method>
  void Remove(T* target, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "Remove(target, &Class::Method)");
    Key key = MakeKey(target, method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->key == key) {
        (*it)->removed = true;
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  // Removes the first subscription of this object and method instead; for
  // lists whose entries are taken out oldest first (a unit's death list).
  template <class T, class Method>
  void RemoveFirst(T* target, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "RemoveFirst(target, &Class::Method)");
    Key key = MakeKey(target, method);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->key == key) {
        (*it)->removed = true;
        entries_.erase(it);
        return;
      }
    }
  }

  Token Add(Handler handler) {
    auto entry = std::make_shared<Entry>();
    entry->key.token = ++lastToken_;
    entry->handler = std::move(handler);
    entries_.push_back(std::move(entry));
    return Token{lastToken_};
  }

  void Remove(Token token) {
    if (token.id == 0) return;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->key.token == token.id) {
        (*it)->removed = true;
        entries_.erase(it);
        return;
      }
    }
  }

  // Calls every subscription in order.
  void Invoke(Args... args) const {
    ForEachOfSnapshot(false, [&](const Entry& entry) { entry.handler(args...); });
  }

  // Calls every subscription from the last to the first, with the same rules.
  void InvokeFromLast(Args... args) const {
    ForEachOfSnapshot(true, [&](const Entry& entry) { entry.handler(args...); });
  }

  bool HasSubscriptions() const { return !entries_.empty(); }
  int Count() const { return static_cast<int>(entries_.size()); }

  void Clear() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }

 private:
  struct Entry;

  // The subscriptions present when a raise starts, each visited unless
  // removed meanwhile or its listener is gone. The usual handful is copied
  // to the stack: a unit's death list is raised at every kill.
  template <class Visit>
  void ForEachOfSnapshot(bool fromLast, Visit&& visit) const {
    const std::size_t n = entries_.size();
    if (n == 0) return;
    auto run = [&](const std::shared_ptr<Entry>* snapshot) {
      for (std::size_t k = 0; k < n; ++k) {
        const Entry& entry = *snapshot[fromLast ? n - 1 - k : k];
        if (entry.removed || (entry.owner.id().slot != 0 && !entry.owner)) continue;
        visit(entry);
      }
    };
    constexpr std::size_t kOnStack = 8;
    if (n <= kOnStack) {
      std::array<std::shared_ptr<Entry>, kOnStack> snapshot;
      std::copy(entries_.begin(), entries_.end(), snapshot.begin());
      run(snapshot.data());
    } else {
      const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
      run(snapshot.data());
    }
  }

  // Identity of a subscription: the object, the method's type and the
  // method pointer's bytes; or a token for handlers without an object.
  struct Key {
    const void* target = nullptr;
    const void* methodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t token = 0;
    bool operator==(const Key&) const = default;
  };

  struct Entry {
    Key key;
    Handler handler;
    engine::Ref<engine::Object> owner;  // set for engine-object listeners
    bool removed = false;
  };

  template <class Method>
  static const void* MethodType() {
    static const char tag = 0;
    return &tag;
  }

  template <class T, class Method>
  static Key MakeKey(T* target, Method method) {
    static_assert(sizeof(Method) <= sizeof(Key::method), "unexpected method pointer size");
    Key key;
    key.target = static_cast<const void*>(target);
    key.methodType = MethodType<Method>();
    std::memcpy(key.method.data(), &method, sizeof(Method));
    return key;
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t lastToken_ = 0;
};
