/*
 * Puts shifted, recoloured copies of a graphic's vertices ahead of the originals, and reports
 * changes to an effect or its enabled state so that the mesh gets built again.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIChanges.h"

namespace engine {

MeshEffect::~MeshEffect() = default;

void MeshEffect::SetDirty() {
  if (Graphic* g = GetComponent<Graphic>()) g->SetVerticesDirty();
  ui_changes::GraphicChanged();
}

void MeshEffect::OnEnable() {
  SetDirty();
  ui_changes::StructureChanged();
}

void MeshEffect::OnDisable() {
  SetDirty();
  ui_changes::StructureChanged();
}

Outline::~Outline() = default;

void Outline::ModifyMesh(std::vector<UIVertex>& mesh) {
  const std::size_t count = mesh.size();
  const Vector2 d = effectDistance_;
  // Every sign pairing of the distance: (1, -1) gives (1, -1), (1, 1), (-1, -1) and (-1, 1).
  const Vector2 shifts[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
  std::vector<UIVertex> out;
  out.reserve(count * 5);
  for (const Vector2& shift : shifts)
    for (std::size_t i = 0; i < count; ++i) {
      UIVertex v = mesh[i];
      v.position.x += shift.x;
      v.position.y += shift.y;
      float a = effectColor_.a * (useGraphicAlpha_ ? mesh[i].color.a : 1.0f);
      v.color = {effectColor_.r, effectColor_.g, effectColor_.b, a};
      out.push_back(v);
    }
  // The originals go in last so that they are drawn over the four copies; a quad of 4 vertices
  // leaves as 20.
  out.insert(out.end(), mesh.begin(), mesh.end());
  mesh.swap(out);
}

void RegisterMeshEffectTypes() { ARENA_REGISTER_TYPE(Outline, Outline::DescribeFields(b)); }

}  // namespace engine
