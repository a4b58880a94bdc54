#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles over vertices with two texture-coordinate channels and a colour
// per vertex (skeleton bodies, interface text). Channels other than the
// positions are either empty or one entry per vertex.
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
  static std::shared_ptr<Mesh> Create(std::string name = {}) { return std::make_shared<Mesh>(std::move(name)); }

  const std::string& name() const { return name_; }

  void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
  void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  void SetUV2(std::vector<Vector2> uv2) { uv2_ = std::move(uv2); }
  void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
  // Three indices per triangle into the vertices.
  void SetTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }
  void Clear();
  // Makes the mesh one white quad over `bounds` showing `uv` (both lower-left
  // origin), reusing its storage.
  void SetQuad(const Rect& bounds, const Rect& uv);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector2>& uv2() const { return uv2_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<int>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

  // True when every channel has one entry per vertex (or none) and every
  // index is in range; otherwise logs what is wrong.
  bool Validate() const;

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
};

}  // namespace engine
