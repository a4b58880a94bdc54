#pragma once

#include <cstddef>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The engine's physics settings and its step. The frame loop runs Simulate
// once per fixed step (after FixedUpdate). A pair of colliders is reported
// when at least one is a trigger, their layers meet and they do not belong to
// one body (colliders without any body pair too). Reports go out inside the step, exits
// first, then enters, ordered by when the colliders were enabled; each goes
// to the first collider's object, then the second's. Disabling a collider or
// deactivating its object reports its exits at once; a destroyed object counts
// as absent at once (its own components hear no more) and the others hear it
// leave by the next step at the latest. A collider enabled during the reports
// is seen at the next step. A trigger that moved farther than its own size
// since the last step is tested along its path, so a fast shot cannot skip a
// thin target. A collider without a size, or an object whose position or
// velocity is not a number, is logged once and left out of the step.
class Physics2D {
 public:
  static constexpr int kLayerCount = PhysicsWorld::kLayers;

  // Layer pairs that never meet (neither triggers nor walls); all meet by default.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Dynamic bodies push each other only on layer pairs that ask for it.
  static void SetLayerPush(int layerA, int layerB, bool push);
  static bool GetLayerPush(int layerA, int layerB);

  // One physics step of `dt` seconds: shapes from transforms, velocities,
  // push-out, trigger reports, positions back to the transforms.
  static void Simulate(float dt);

  static std::size_t colliderCount();
  static std::size_t contactCount();
  static PhysicsWorld& world();

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  static void Add(Collider2D* collider);
  static void Remove(Collider2D* collider);
  static void Add(Rigidbody2D* body);
  static void Remove(Rigidbody2D* body);
  static unsigned bodyEpoch();
  // The body added or removed at `epoch` (each change counts one up), while
  // it is among the last few; false once older or after a reset.
  static bool BodyChangeAt(unsigned epoch, const Rigidbody2D*& removed, const Transform*& added);
  // For colliders freed without their disable hook: no reports.
  static void DestroySilently(PhysicsHandle collider);
};

}  // namespace engine
