/*
 * Lists the enabled renderers and settles which material each one draws with. Enabling takes a
 * fresh order number before joining the live list, and disabling leaves it through the same slot.
 */
#include "engine/render/Renderer.h"

#include "engine/core/TestReset.h"
#include "engine/render/Material.h"

namespace engine {
namespace {
std::uint64_t enableCounter = 0;
}  // namespace

// Counting before returning makes the first order 1, so 0 stays the value of something not yet
// enabled.
std::uint64_t NextEnableOrder() { return ++enableCounter; }

LiveComponents<Renderer>& Renderer::Enabled() {
  static LiveComponents<Renderer> live;
  return live;
}

void Renderer::OnEnable() {
  enableOrder_ = NextEnableOrder();
  Enabled().Add(this, slot_);
}

void Renderer::OnDisable() { Enabled().Remove(this, slot_); }

// An instance the original already made becomes the copy's shared material. Slot and enable order
// are left at their defaults, since they belong to the original's own listing.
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

void RegisterRendererTypes() {
  RegisterReset([] {
    Renderer::Enabled().Clear();
    enableCounter = 0;
  });
}

}  // namespace engine
