#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The arena and the main camera belong to the match scene, above this layer.
// The match fills these in when its scene starts (the arena manager with its
// current half-extents, the match controller with its main render camera) and
// clears them when it ends; the shared helpers read them.
//
// SEAM: until the arena and the match controller exist, nothing fills them in:
// the helpers then use a zero-sized arena and treat every point as on screen,
// with one log line each.
class ExtensionsProviders {
 public:
  // The arena's current half-extents (`MapMananger::CurMapSize`).
  static std::function<engine::Vector2()> CurMapSize;
  // A world point in the main camera's viewport, 0 ... 1 on each axis on screen.
  static std::function<engine::Vector3(const engine::Vector3&)> WorldToViewportPoint;
};
