#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Draws a mesh at its object with its material (a skeleton's body).
class MeshRenderer : public Renderer {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~MeshRenderer() override;

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
