#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// A first-in first-out queue over one growing buffer: once it has held its
// largest count, taking out and putting back allocate nothing (a deque would
// free and allocate blocks as it cycles).
template <class T>
class IdleQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }

  void push(T value) {
    if (count_ == items_.size()) Grow();
    items_[(head_ + count_) % items_.size()] = std::move(value);
    ++count_;
  }
  // The oldest; the queue must not be empty.
  T pop() {
    T value = std::move(items_[head_]);
    items_[head_] = T{};
    head_ = (head_ + 1) % items_.size();
    --count_;
    return value;
  }
  const T& at(std::size_t i) const { return items_[(head_ + i) % items_.size()]; }
  // Room for `n` without growing later, the order kept.
  void reserve(std::size_t n) {
    if (n > items_.size()) Grow(n);
  }
  void clear() {
    items_.clear();
    head_ = count_ = 0;
  }

 private:
  void Grow(std::size_t least = 0) {
    std::vector<T> grown(std::max(least, items_.empty() ? std::size_t{8} : items_.size() * 2));
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(items_[(head_ + i) % items_.size()]);
    items_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> items_;
  std::size_t head_ = 0, count_ = 0;
};
