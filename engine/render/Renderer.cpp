#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      shared_(other.sharedMaterial()) {}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  instance_.reset();
}

Material& Renderer::material() {
  if (!instance_) {
    instance_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    if (shared_) instance_->SetName(shared_->name() + " (Instance)");
  }
  return *instance_;
}

}  // namespace engine
