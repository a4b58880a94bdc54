/*
 * Builds the layer's entries from kLayerKeys in order and finds them by linear scan. No method
 * here adds or removes an entry afterwards, so a pointer from Find stays usable across ZeroAll.
 */
#include "run_model/stats/StatLayer.h"

StatLayer::StatLayer() {
  entries_.reserve(kLayerKeys.size());
  for (std::string_view key : kLayerKeys) entries_.emplace_back(std::string(key), 0);
}

int* StatLayer::Find(std::string_view key) {
  for (auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

// The cast only selects the other overload, which writes nothing itself.
const int* StatLayer::Find(std::string_view key) const { return const_cast<StatLayer*>(this)->Find(key); }

int StatLayer::Get(std::string_view key) const {
  const int* found = Find(key);
  return found ? *found : 0;
}

void StatLayer::ZeroAll() {
  for (auto& entry : entries_) entry.second = 0;
}
