#pragma once

#include <utility>
#include <vector>

namespace engine {

// A member's place in a LiveComponents list. Copies start outside any list,
// so a cloned component never claims its original's slot.
struct LiveSlot {
  int index = -1;
  LiveSlot() = default;
  LiveSlot(const LiveSlot&) {}
  LiveSlot& operator=(const LiveSlot&) { return *this; }
  bool listed() const { return index >= 0; }
};

// The enabled components a module steps each frame, in the order they were
// enabled. Components leave while the list is being walked without harm;
// those joining during a walk are stepped from the next one. Each member
// keeps its slot index so that leaving costs nothing.
template <class T>
class LiveComponents {
 public:
  void Add(T* item, LiveSlot& slot) {
    if (Contains(item, slot)) return;
    slot.index = static_cast<int>(items_.size());
    items_.emplace_back(item, &slot);
  }
  void Remove(T* item, LiveSlot& slot) {
    if (Contains(item, slot)) {
      items_[static_cast<size_t>(slot.index)] = {nullptr, nullptr};
      holes_ = true;
    }
    slot.index = -1;
  }
  bool Contains(const T* item, const LiveSlot& slot) const {
    return slot.index >= 0 && slot.index < static_cast<int>(items_.size()) &&
           items_[static_cast<size_t>(slot.index)].first == item;
  }
  template <class F>
  void ForEach(F&& visit) {
    ++walking_;
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
      if (T* item = items_[i].first) visit(*item);
    if (--walking_ == 0 && holes_) Compact();
  }
  // Forgets every member without touching them (they may be gone already).
  void Clear() {
    items_.clear();
    holes_ = false;
  }
  size_t size() const { return items_.size(); }

 private:
  void Compact() {
    size_t out = 0;
    for (auto& entry : items_) {
      if (!entry.first) continue;
      entry.second->index = static_cast<int>(out);
      items_[out++] = entry;
    }
    items_.resize(out);
    holes_ = false;
  }

  std::vector<std::pair<T*, LiveSlot*>> items_;
  bool holes_ = false;
  int walking_ = 0;
};

}  // namespace engine
