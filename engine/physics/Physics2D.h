#pragma once

#include <cstddef>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The engine's physics settings and its step. The frame loop runs Simulate
// once per fixed step (after FixedUpdate); trigger reports are delivered
// inside it, exits first, then enters, in the order the colliders were
// enabled. Disabling a collider (or deactivating or destroying its object)
// reports its exits at once.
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
  // For colliders freed without their disable hook: no reports.
  static void DestroySilently(PhysicsHandle collider);
};

}  // namespace engine
