#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Gathers the colliders on its object and below (down to the next body) into
// one body. Dynamic bodies move by their velocity in each physics step and are
// pushed out of solid colliders; kinematic and static ones move only through
// their transform. No gravity, no rotation.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  // Copies the body type, not the velocity or the place in the world.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type) { type_ = type; }
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

  // World units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  // The object's world position.
  Vector2 position() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend class Collider2D;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  Vector2 velocity_{};
  PhysicsHandle handle_{};
  int listIndex_ = -1;
  bool warned_ = false;  // a position or velocity that is not a number has been logged
};

}  // namespace engine
