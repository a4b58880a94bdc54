#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"

namespace engine {

Graphic::Graphic(const Graphic& other) : Component(other), color_(other.color_), shared_(other.sharedMaterial()) {}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  instance_.reset();
}

Material& Graphic::material() {
  if (!instance_) {
    instance_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    if (shared_) instance_->SetName(shared_->name() + " (Instance)");
  }
  return *instance_;
}

}  // namespace engine
