#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One corner of an interface quad, in its canvas's space. Quads come as four
// vertices: top-left, top-right, bottom-right, bottom-left.
struct UIVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv0;
  Vector2 uv1;
};

}  // namespace engine
