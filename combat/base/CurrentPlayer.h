#pragma once

namespace engine {
class Transform;
}  // namespace engine

// The local player's root transform, kept below the units so that enemy
// behaviours can find the player. The match controller sets it when it
// creates the player; it reads absent once the player is gone.
class CurrentPlayer {
 public:
  static engine::Transform* Get();
  static void Set(engine::Transform* player);
  // The player's facing, stored here below the units so that the floating
  // text can align by it; the player controller's FaceRight names it.
  static bool& FaceRight();
};
