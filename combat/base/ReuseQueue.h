#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// First in, first out over one vector: what was taken from the front is
// reclaimed when the back needs room, so a queue that stays under its peak
// size allocates nothing. A std::deque frees and allocates a block every few
// dozen turns, which a pool cycled every frame hits in steady state.
template <class T>
class ReuseQueue {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  bool empty() const { return head_ == items_.size(); }
  std::size_t size() const { return items_.size() - head_; }
  // Room held without allocating.
  std::size_t capacity() const { return items_.capacity(); }
  void reserve(std::size_t n) { items_.reserve(n); }

  T& front() { return items_[head_]; }
  const T& front() const { return items_[head_]; }
  T& back() { return items_.back(); }
  // The i-th from the front.
  const T& operator[](std::size_t i) const { return items_[head_ + i]; }
  const T& back() const { return items_.back(); }
  const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  const_iterator end() const { return items_.end(); }

  void push_back(T item) {
    if (items_.size() == items_.capacity() && head_ > 0) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    items_.push_back(std::move(item));
  }
  void pop_front() {
    items_[head_] = T{};  // lets go of what it held, as the deque did
    if (++head_ == items_.size()) clear();
  }
  void clear() {
    items_.clear();
    head_ = 0;
  }

 private:
  std::vector<T> items_;
  std::size_t head_ = 0;
};
