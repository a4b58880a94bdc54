/*
 * Turns the joystick vector into a bare direction, dropping how far the stick is tilted.
 */
#include "combat/player/PlayerInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Joystick.h"

engine::Vector2 PlayerInput::GetMovement() {
  const engine::Vector2 input = engine::Joystick::InputVector();
  if (input.magnitude() <= 0.00001f) return engine::Vector2::zero();
  // A half tilt of (0.3, 0.4) becomes (0.6, 0.8).
  return input.normalized();
}

void RegisterPlayerInputTypes() { ARENA_REGISTER_TYPE(PlayerInput); }
