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
  ok = channel(uv2_.size(), "uv2") && ok;
  ok = channel(colors_.size(), "colors") && ok;
  if (triangles_.size() % 3 != 0) {
    Log::Warning("Mesh \"" + name_ + "\": triangle list is not a multiple of 3");
    ok = false;
  }
  for (int index : triangles_) {
    if (index < 0 || static_cast<size_t>(index) >= n) {
      Log::Warning("Mesh \"" + name_ + "\": triangle index " + std::to_string(index) + " out of range");
      return false;
    }
  }
  return ok;
}

}  // namespace engine
