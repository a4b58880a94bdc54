/*
 * Keeps one body in the shared physics world while the component is enabled, starting at the
 * transform's x and y.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics2D.h"

namespace engine {

// The handle stays empty, so two components never destroy the same body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : Component(other), type_(other.type_) {}

Rigidbody2D::~Rigidbody2D() {
  if (handle_) {
    Physics2D::world().DestroyBody(handle_);
    Physics2D::Remove(this);
  }
}

Vector2 Rigidbody2D::position() const {
  Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Rigidbody2D::OnEnable() {
  if (handle_) return;
  Vector3 p = transform()->position();
  handle_ = Physics2D::world().CreateBody(BodyType::Dynamic, p.x, p.y);
  Physics2D::Add(this);
}

void Rigidbody2D::OnDisable() {
  if (!handle_) return;
  Physics2D::world().DestroyBody(handle_);
  // Emptied so the destructor skips a second removal and OnEnable can create a new body.
  handle_ = {};
  Physics2D::Remove(this);
}

void RegisterRigidbody2DTypes() { ARENA_REGISTER_TYPE(Rigidbody2D); }

}  // namespace engine
