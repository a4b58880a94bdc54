#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"

// The cached instance of a scene singleton (the match controller, its
// services, the pools): found by a scene search on first use and kept while
// its object lives. The match controller clears the caches when its scene
// ends, so the next scene searches again.
template <class T>
class SceneSingleton {
 public:
  static T* Get() {
    engine::Ref<T>& ref = Cache();
    if (!ref) ref = engine::FindObjectOfType<T>();
    return ref.get();
  }
  static void Set(T* value) { Cache() = value; }
  static void Clear() { Cache() = nullptr; }
  // The cached value without a search (null when nothing is cached).
  static T* Cached() { return Cache().get(); }

 private:
  static engine::Ref<T>& Cache() {
    static engine::Ref<T> ref;
    static const bool registered = (engine::RegisterReset([] { ref = nullptr; }), true);
    (void)registered;
    return ref;
  }
};
