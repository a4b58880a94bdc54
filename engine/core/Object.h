#pragma once

#include <cstdint>

namespace engine {

// Identity of an engine object: a slot in the object table plus the slot's
// generation when the object took it. Slot 0 is never used, so a zero id is
// "none".
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of GameObject and Component. Every object owns one slot of the object
// table; Ref<T> handles resolve through it. Marking an object destroyed bumps
// its slot's generation, so every handle to it reads as absent from that
// moment, while the memory itself lives until the end-of-frame destruction.
class Object {
 public:
  Object();
  // A copy is a new object with its own identity (template copies rely on it:
  // while a copy is being made the new identity comes from the copy plan).
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  // True once Destroy's time has come, also during the frame's remaining
  // phases before the object's memory is freed.
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  // Makes every handle to this object read as absent.
  void MarkDestroyed();

  ObjectId id_;
  bool destroyed_ = false;
};

namespace detail {
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// The object table's slots as the table last laid them out: read inline by
// every handle, which turrets and pair tests resolve thousands of a step.
struct ObjectSlots {
  const ObjectSlot* data = nullptr;
  uint32_t size = 0;
};
extern ObjectSlots gObjectSlots;

// The live object behind an id, or null when it has been destroyed.
inline Object* ResolveObject(ObjectId id) {
  const ObjectSlots& table = gObjectSlots;
  if (id.slot == 0 || id.slot >= table.size) return nullptr;
  const ObjectSlot& s = table.data[id.slot];
  return s.generation == id.generation ? s.object : nullptr;
}
// While a template copy is being made, an id inside the original maps to the
// matching id inside the copy; otherwise the id itself.
ObjectId RemapOnCopy(ObjectId id);
}  // namespace detail

}  // namespace engine
