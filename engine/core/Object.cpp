/*
 * Hands out slots from a growing table and bumps a slot's generation when its object goes, so that
 * ids held elsewhere stop matching. Constructing an object reserves and binds a slot; marking it
 * destroyed expires the id early; the destructor puts the slot on the free list. While a copy plan
 * is set, copied objects and copied handles take their ids from it where it names them.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/ObjectTable.h"

namespace engine {
namespace {
using Slot = detail::ObjectSlot;
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> free;
  Table() { Publish(); }
  // Called whenever the slots may have moved.
  void Publish() { detail::gObjectSlots = {slots.data(), static_cast<uint32_t>(slots.size())}; }
};
Table& State() {
  // Never destroyed: objects may still reach it while the process exits.
  static Table& table = *new Table();
  return table;
}
// The copy plan of the template copy being made, if any.
const detail::ObjectTable::CopyPlan*& ActivePlan() {
  static const detail::ObjectTable::CopyPlan* plan = nullptr;
  return plan;
}
const ObjectId* PlannedFor(const detail::ObjectTable::CopyPlan& plan, uint32_t slot) {
  auto it = std::lower_bound(plan.begin(), plan.end(), slot, [](const auto& e, uint32_t s) { return e.first < s; });
  return it != plan.end() && it->first == slot ? &it->second : nullptr;
}
}  // namespace

namespace detail {
ObjectSlots gObjectSlots;

ObjectId RemapOnCopy(ObjectId id) {
  const auto* plan = ActivePlan();
  if (!plan || id.slot == 0) return id;
  const ObjectId* planned = PlannedFor(*plan, id.slot);
  // A stale id can share its slot number with a planned object of a later generation, so the id
  // must still resolve before it is exchanged for the planned one.
  if (!planned || ResolveObject(id) == nullptr) return id;
  return *planned;
}

ObjectId ObjectTable::Reserve() {
  auto& t = State();
  uint32_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
    // Growing the vector may reallocate it, which would leave gObjectSlots pointing at freed
    // memory. Reusing a slot moves nothing and needs no publishing.
    t.Publish();
  }
  return {slot, t.slots[slot].generation};
}

// Only ids the table handed out reach these three: a slot outside it is our own
// bookkeeping gone wrong, not a stale handle.
void ObjectTable::Bind(ObjectId id, Object* object) {
  auto& slots = State().slots;
  ARENA_ASSERT(id.slot != 0 && id.slot < slots.size() && slots[id.slot].generation == id.generation,
               "binding an object to slot " + std::to_string(id.slot) + ", which the table did not hand out");
  slots[id.slot].object = object;
}

void ObjectTable::Expire(ObjectId id) {
  ARENA_ASSERT(id.slot != 0 && id.slot < State().slots.size(), "expiring slot " + std::to_string(id.slot));
  auto& s = State().slots[id.slot];
  if (s.generation == id.generation) {
    s.object = nullptr;
    ++s.generation;
  }
}

void ObjectTable::Release(ObjectId id) {
  auto& t = State();
  ARENA_ASSERT(id.slot != 0 && id.slot < t.slots.size(), "releasing slot " + std::to_string(id.slot));
  Slot& s = t.slots[id.slot];
  // An id that was already expired no longer matches, so one object bumps the generation once:
  // taken at 5, expired to 6, still 6 after release, and 6 is what the next Reserve returns.
  if (s.generation == id.generation) {
    s.object = nullptr;
    ++s.generation;
  }
  t.free.push_back(id.slot);
}

void ObjectTable::SetCopyPlan(const CopyPlan* plan) { ActivePlan() = plan; }

ObjectId ObjectTable::PlannedIdFor(ObjectId source) {
  const auto* plan = ActivePlan();
  if (!plan) return {};
  const ObjectId* planned = PlannedFor(*plan, source.slot);
  return planned ? *planned : ObjectId{};
}
}  // namespace detail

Object::Object() : id_(detail::ObjectTable::Reserve()) { detail::ObjectTable::Bind(id_, this); }

Object::Object(const Object& other) {
  ObjectId planned = detail::ObjectTable::PlannedIdFor(other.id_);
  // A planned slot of 0 means that no active plan names the source, so this copy gets a fresh slot
  // of its own.
  id_ = planned.slot ? planned : detail::ObjectTable::Reserve();
  detail::ObjectTable::Bind(id_, this);
}

Object::~Object() { detail::ObjectTable::Release(id_); }

void Object::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  detail::ObjectTable::Expire(id_);
}

}  // namespace engine
