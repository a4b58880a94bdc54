#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct Affine2D;
class Physics2D;
class Rigidbody2D;

// Base of the 2D colliders. While active and enabled the collider takes part
// in every physics step: its shape follows its object's world transform (set
// again before each step), it belongs to the nearest Rigidbody2D on its object
// or above, and its object's layer picks whom it meets. A trigger reports the
// start and the end of each overlap to the components of its own object
// (OnTriggerEnter2D / OnTriggerExit2D); a solid collider stops dynamic bodies.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  // Copies the settings, not the place in the physics world.
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // In the object's local space, before its scale.
  Vector2 offset() const { return {offsetX_, offsetY_}; }
  void SetOffset(Vector2 offset) {
    offsetX_ = offset.x;
    offsetY_ = offset.y;
    shapeMark_ = 0;
  }

  // The body this collider belongs to now (the nearest one on its object or
  // its parents), or null.
  Rigidbody2D* attachedRigidbody() const;
  // The shape as of the last physics step (or now, when not yet stepped).
  WorldShape worldShape() const;
  // True while this collider is in contact with `other` (reported and not ended).
  bool IsTouching(const Collider2D& other) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The world shape under `toWorld`.
  virtual void BuildShape(const Affine2D& toWorld, WorldShape& out) const = 0;
  // A size field's value, or 0 with a log line naming the collider when it is
  // negative or not a number.
  float CheckedSize(const char* className, const char* field, float value) const;
  // Sizes set as template fields are checked when the collider first runs.
  virtual void CheckSizes() {}
  // False when every size field is 0: such a collider is left out of physics.
  virtual bool HasSize() const = 0;
  virtual const char* ShapeName() const = 0;

  // The transform's change clock when the world last got this shape; 0: build
  // it again. Kept only where the step itself never moves the shape (no
  // dynamic body), since push-out moves the shapes it pushes.
  std::uint64_t shapeMark_ = 0;

  // Settings a template document may set by name.
  template <class T>
  static void DescribeFields(T& b) {
    b.Field("isTrigger", &Collider2D::isTrigger_);
    b.Field("offsetX", &Collider2D::offsetX_);
    b.Field("offsetY", &Collider2D::offsetY_);
  }

 private:
  friend class Physics2D;
  // Body lookup cache: valid while the chain of parents and the set of
  // bodies are as they were when it was filled.
  static constexpr int kChain = 8;
  bool BodyCacheValid() const;
  // `now` is Physics2D::bodyEpoch(), read once for a whole step.
  bool BodyCacheValid(unsigned now) const;
  void ResolveBody();
  // Shape, layer, trigger flag and body, from the object; before each step.
  // Without a size or with a position that is not a number, the collider is
  // left out of the step (one log line per collider).
  void Sync();
  // As Sync, with what the step reads once for all its colliders.
  void Sync(PhysicsWorld& w, unsigned bodyEpoch);
  // Out of line: the step's loop over every collider stays small.
  [[gnu::cold, gnu::noinline]] void LeaveOut(bool sized);

  float offsetX_ = 0, offsetY_ = 0;
  bool isTrigger_ = false;
  mutable bool warned_ = false;  // its bad input has been logged
  bool leftOut_ = false;         // switched off in the world for bad input

  PhysicsHandle handle_{};
  int listIndex_ = -1;
  Rigidbody2D* body_ = nullptr;
  std::array<const Transform*, kChain> chain_{};
  int chainLength_ = -1;            // -1: no valid cache
  mutable unsigned bodyEpoch_ = 0;  // moves on past body changes that leave this one alone
};

}  // namespace engine
