#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Material;
class Texture;

// A corner of a world triangle: world units, a tint and texture coordinates.
struct DrawVertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

// One thing drawn, in drawing order. World items (sprites, meshes, particle
// effects) own a run of the list's vertices and indices in world units; a
// canvas item points at the canvas, whose own batches hold its vertices.
struct DrawItem {
  enum class Kind : std::uint8_t { Sprite, Mesh, Particles, WorldCanvas, OverlayCanvas };
  Kind kind = Kind::Sprite;
  const Texture* texture = nullptr;  // null: untextured
  const Material* material = nullptr;
  const Canvas* canvas = nullptr;
  int layer = 0;  // place of the sorting layer
  int order = 0;
  float z = 0.0f;
  std::uint64_t enableOrder = 0;
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;
};

// Everything visible this frame, sorted once: world renderers and world-space
// canvases by sorting layer, order, depth (farther first) and the order they
// were enabled, then the overlay canvases as they draw. The backend draws
// this list and nothing else. Rebuilding reuses its buffers, so a steady
// frame allocates nothing.
class DrawList {
 public:
  // Gathers the enabled renderers, particle systems and canvases (call after
  // the canvases updated).
  void Build();

  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  // Three per triangle, into vertices().
  const std::vector<int>& indices() const { return indices_; }

  // The place of a sorting layer by name; an unknown name is "Default",
  // logged once per name.
  static int LayerIndex(std::string_view name);

 private:
  struct SortKey {
    std::uint64_t primary;
    std::uint64_t enableOrder;
    int index;
  };
  void AddQuad(const float corners[4][2], Color color, float u0, float v0, float u1, float v1);
  int CachedLayer(const std::string& name);

  std::vector<DrawItem> items_;
  std::vector<DrawItem> sorted_;
  std::vector<SortKey> keys_;
  std::string lastLayerName_;
  const void* lastLayerSet_ = nullptr;
  int lastLayer_ = 0;
  std::vector<DrawItem> overlay_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
