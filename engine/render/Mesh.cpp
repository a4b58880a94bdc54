/*
 * Empties and checks a mesh's arrays, and rebuilds them as a single quad. The setters take arrays
 * without checking them, so Validate is where mismatched sizes and bad indices show up.
 */
#include "engine/render/Mesh.h"

#include "engine/io/Log.h"

namespace engine {

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  triangles_.clear();
}

bool Mesh::Validate() const {
  const size_t n = vertices_.size();
  auto channel = [&](size_t size, const char* what) {
    if (size == 0 || size == n) return true;
    Log::Warning("Mesh \"" + name_ + "\": " + what + " has " + std::to_string(size) + " entries for " +
                 std::to_string(n) + " vertices");
    return false;
  };
  bool ok = channel(uv_.size(), "uv");
  // The channel check stands before "&& ok" so that it runs, and logs, even when an earlier
  // channel has failed.
  ok = channel(uv2_.size(), "uv2") && ok;
  ok = channel(colors_.size(), "colors") && ok;
  if (triangles_.size() % 3 != 0) {
    Log::Warning("Mesh \"" + name_ + "\": triangle list is not a multiple of 3");
    ok = false;
  }
  // Stops at the first bad index, so a broken list gives one such log line.
  for (int index : triangles_) {
    if (index < 0 || static_cast<size_t>(index) >= n) {
      Log::Warning("Mesh \"" + name_ + "\": triangle index " + std::to_string(index) + " out of range");
      return false;
    }
  }
  return ok;
}

// Corners run from (x0, y0) through (x1, y0) and (x1, y1) to (x0, y1); both triangles share the
// diagonal 0-2.
void Mesh::SetQuad(const Rect& bounds, const Rect& uv) {
  const float x0 = bounds.x, y0 = bounds.y, x1 = bounds.x + bounds.width, y1 = bounds.y + bounds.height;
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  vertices_.assign({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
  uv_.assign({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
  uv2_.clear();
  colors_.assign(4, Color::white());
  triangles_.assign({0, 1, 2, 0, 2, 3});
}

}  // namespace engine
