#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine::detail {

// The slot table behind ObjectId (engine-internal).
class ObjectTable {
 public:
  static ObjectId Reserve();
  static void Bind(ObjectId id, Object* object);
  // Handles to the id read absent from now on; the slot stays taken.
  static void Expire(ObjectId id);
  // Frees the slot for reuse (with a new generation).
  static void Release(ObjectId id);
  // Source slot -> planned id, sorted by slot.
  using CopyPlan = std::vector<std::pair<uint32_t, ObjectId>>;
  // While set, copies of objects named in the plan take the planned ids and
  // Ref copies are re-targeted through it.
  static void SetCopyPlan(const CopyPlan* plan);
  static ObjectId PlannedIdFor(ObjectId source);
};

}  // namespace engine::detail
