#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class Unit;

// The callbacks a unit's death calls: loot, the player's death, the range
// triggers of weapons and turrets. Appended in order, taken out at the first
// equal entry, called from the last entry to the first. A listener that is an
// engine object is skipped once destroyed, so a trigger that went with its
// wave is never called.
class UnitDeadList {
 public:
  using Handler = std::function<void(Unit*)>;
  struct Token {
    std::uint64_t id = 0;
  };

  template <class T, class Method>
  void Add(T* target, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "Add(target, &Class::Method)");
    Entry entry;
    entry.key = MakeKey(target, method);
    if constexpr (std::is_base_of_v<engine::Object, T>) entry.owner = static_cast<engine::Object*>(target);
    entry.handler = [target, method](Unit* unit) { std::invoke(method, target, unit); };
    entries_.push_back(std::make_shared<Entry>(std::move(entry)));
  }
  Token Add(Handler handler) {
    Entry entry;
    entry.key.token = ++lastToken_;
    entry.handler = std::move(handler);
    entries_.push_back(std::make_shared<Entry>(std::move(entry)));
    return Token{lastToken_};
  }

  // Takes out the first subscription of this object and method.
  template <class T, class Method>
  void Remove(T* target, Method method) {
    RemoveFirst(MakeKey(target, method));
  }
  void Remove(Token token) {
    if (token.id == 0) return;
    Key key;
    key.token = token.id;
    RemoveFirst(key);
  }

  // From the last entry to the first, over the entries present when it
  // starts; an entry taken out meanwhile is not called.
  void InvokeFromLast(Unit* unit) const {
    if (entries_.empty()) return;
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
      const Entry& entry = **it;
      if (entry.removed || (entry.owner.id().slot != 0 && !entry.owner)) continue;
      entry.handler(unit);
    }
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  void Clear() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }

 private:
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
    engine::Ref<engine::Object> owner;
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
  void RemoveFirst(const Key& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((*it)->key == key) {
        (*it)->removed = true;
        entries_.erase(it);
        return;
      }
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t lastToken_ = 0;
};
