/*
 * Reports changes of a drawn interface element and supplies its default mesh, one quad over its
 * rectangle. Setters store a value and tell ui_changes; the mesh itself is filled later, when
 * OnPopulateMesh is called. While the canvas has set building_ and buildingRect_, the canvas and
 * rectangle lookups return those pointers instead of searching the components again.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIChanges.h"

namespace engine {

// The copy takes the other's instance, if there is one, as its shared material and starts without
// an instance. Its first material() call therefore clones again, and the two graphics do not edit
// one material.
Graphic::Graphic(const Graphic& other)
    : Component(other), raycastTarget_(other.raycastTarget_), color_(other.color_), shared_(other.sharedMaterial()) {}

Graphic::~Graphic() = default;

void Graphic::NoteGraphicChange() { ui_changes::GraphicChanged(); }
void Graphic::NoteMeshChange() { ui_changes::MeshChanged(); }

void Graphic::SetRaycastTarget(bool value) {
  raycastTarget_ = value;
  ui_changes::GraphicChanged();
}

void Graphic::SetLayoutDirty() {
  SetVerticesDirty();
  if (sizesLayout_) ui_changes::LayoutChanged();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  // sharedMaterial() prefers the instance, so one left here would hide the new material.
  instance_.reset();
  SetVerticesDirty();
}

Material& Graphic::material() {
  if (!instance_) {
    instance_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    if (shared_) instance_->SetName(shared_->name() + " (Instance)");
    NoteGraphicChange();  // batches now name the instance
  }
  return *instance_;
}

void Graphic::AddQuad(std::vector<UIVertex>& out, float xMin, float yMin, float xMax, float yMax, Color color,
                      Vector2 uvMin, Vector2 uvMax) const {
  out.push_back({{xMin, yMax, 0}, color, {uvMin.x, uvMax.y}, {}});
  out.push_back({{xMax, yMax, 0}, color, {uvMax.x, uvMax.y}, {}});
  out.push_back({{xMax, yMin, 0}, color, {uvMax.x, uvMin.y}, {}});
  out.push_back({{xMin, yMin, 0}, color, {uvMin.x, uvMin.y}, {}});
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& out) {
  if (!rectTransform()) return;
  Rect r = GetPixelAdjustedRect();
  AddQuad(out, r.xMin(), r.yMin(), r.xMax(), r.yMax(), color_, {0, 0}, {1, 1});
}

RectTransform* Graphic::rectTransform() const {
  if (buildingRect_) return buildingRect_;
  return GetComponent<RectTransform>();
}

Rect Graphic::GetPixelAdjustedRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  const Canvas* c = canvas();
  if (!c || !c->pixelPerfect()) return r;
  // Each corner is adjusted by itself, so the result can differ in size from the plain rectangle,
  // not just in position.
  Vector2 lo = c->PixelAdjustPoint(r.min(), *transform()), hi = c->PixelAdjustPoint(r.max(), *transform());
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Canvas* Graphic::canvas() const {
  if (building_) return building_;
  return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::OnEnable() {
  meshDirty_ = true;
  ui_changes::StructureChanged();
}

void Graphic::OnDisable() { ui_changes::StructureChanged(); }

}  // namespace engine
