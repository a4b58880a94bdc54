#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/LiveComponents.h"

namespace engine {

class Material;

// Base of what draws on an object: its place in the drawing order (sorting
// layer by name, then order within it) and its material. `material()` gives
// this renderer's own instance, copied from the shared material the first
// time it is asked for, so changing it never touches other renderers.
class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares what the original draws with; it makes its own instance
  // when first asked for one.
  Renderer(const Renderer& other);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Replaces the material (and drops this renderer's instance).
  void SetMaterial(std::shared_ptr<Material> material);
  // This renderer's own instance (an empty material when none was set).
  Material& material();
  // What is drawn with: the instance once made, else the shared material.
  const std::shared_ptr<Material>& sharedMaterial() const { return instance_ ? instance_ : shared_; }
  bool hasMaterialInstance() const { return instance_ != nullptr; }

  // Counts up at every enabling across all renderers: the last tie-break of
  // the drawing order.
  std::uint64_t enableOrder() const { return enableOrder_; }
  // The enabled renderers, in the order they were enabled.
  static LiveComponents<Renderer>& Enabled();

  void OnEnable() override;
  void OnDisable() override;

  // Template fields every renderer has: "sortingLayerName", "sortingOrder",
  // "material" (a path; the shared material).
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("sortingLayerName", &Renderer::sortingLayerName_);
    b.Field("sortingOrder", &Renderer::sortingOrder_);
    b.Field("material", &Renderer::shared_);
  }

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::shared_ptr<Material> shared_;
  std::shared_ptr<Material> instance_;
  std::uint64_t enableOrder_ = 0;
  LiveSlot slot_;
};

// Hands out the enable order renderers, particle systems and canvases share.
std::uint64_t NextEnableOrder();

}  // namespace engine
