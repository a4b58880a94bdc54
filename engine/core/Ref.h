#pragma once

#include <compare>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Generation-checked weak handle to a GameObject or Component. It reads as
// absent (false, get() null) once its target is destroyed; it never dangles.
// Every cached reference that may outlive its target is a Ref. Copying a Ref
// while a template copy is made re-targets references into the template to
// the matching objects of the copy, which is how copies keep their internal
// links.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  Ref(const Ref& other) : id_(detail::RemapOnCopy(other.id_)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref& operator=(const Ref& other) {
    id_ = detail::RemapOnCopy(other.id_);
    return *this;
  }
  Ref& operator=(T* target) { return *this = Ref(target); }
  Ref& operator=(std::nullptr_t) {
    id_ = {};
    return *this;
  }

  T* get() const { return static_cast<T*>(detail::ResolveObject(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

  // Two handles are equal when they name the same live target, or both read
  // absent (a destroyed target compares equal to null, as the game expects).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  // Identity order, for sorted containers.
  friend bool operator<(const Ref& a, const Ref& b) {
    return a.id_.slot != b.id_.slot ? a.id_.slot < b.id_.slot : a.id_.generation < b.id_.generation;
  }

 private:
  ObjectId id_;
};

}  // namespace engine
