/*
 * Turns the enabled renderers, particle systems and canvases into one sorted list of draw items
 * over shared vertex and index arrays. Build appends geometry as it walks the renderers and then
 * the particle systems, and a world item remembers its run in those arrays, so sorting moves items
 * and never vertices. World-space canvases join that sort, while overlay canvases wait in a
 * separate list and are appended behind it. Layer names go through a one-entry cache; the names
 * already warned about are shared by the process until a reset.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

std::unordered_set<std::string>& WarnedLayers() {
  static std::unordered_set<std::string> warned;
  return warned;
}

bool Drawn(const Component& c) { return !c.destroyed() && c.isActiveAndEnabled(); }

const Texture* MainTexture(const Material* m) { return m ? m->mainTexture().get() : nullptr; }

}  // namespace

int DrawList::LayerIndex(std::string_view name) {
  int i = SortingLayers::IndexOf(name);
  if (i >= 0) return i;
  auto& warned = WarnedLayers();
  // The set takes at most 256 names, which bounds both memory and log; emplace reports true only
  // for a name not yet in it.
  if (warned.size() < 256 && warned.emplace(name).second)
    Log::Warning("Sorting layer \"" + std::string(name) + "\" is not a sorting layer; drawn as \"Default\"");
  // The default layer may itself be missing; 0 then stands in, so callers never get a negative
  // index.
  i = SortingLayers::IndexOf("Default");
  return i < 0 ? 0 : i;
}

// Adds two triangles, (0, 1, 2) and (0, 2, 3), that share the diagonal from corner 0 to corner 2.
// Indices are absolute in vertices_: with 8 vertices present they are 8, 9, 10, 8, 10, 11.
void DrawList::AddQuad(const float corners[4][2], Color color, float u0, float v0, float u1, float v1) {
  const size_t base = vertices_.size();
  vertices_.resize(base + 4);
  DrawVertex* v = &vertices_[base];
  // Corners run lower-left, lower-right, upper-right, upper-left.
  v[0] = {{corners[0][0], corners[0][1]}, color, {u0, v0}};
  v[1] = {{corners[1][0], corners[1][1]}, color, {u1, v0}};
  v[2] = {{corners[2][0], corners[2][1]}, color, {u1, v1}};
  v[3] = {{corners[3][0], corners[3][1]}, color, {u0, v1}};
  const size_t at = indices_.size();
  indices_.resize(at + 6);
  const int b = static_cast<int>(base);
  int* i = &indices_[at];
  i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b, i[4] = b + 2, i[5] = b + 3;
}

int DrawList::CachedLayer(const std::string& name) {
  // Neighbours in the list mostly share a layer.
  if (lastLayerSet_ == &SortingLayers::Order() && lastLayerName_ == name) return lastLayer_;
  lastLayerName_ = name;
  lastLayerSet_ = &SortingLayers::Order();
  return lastLayer_ = LayerIndex(name);
}

void DrawList::Build() {
  // CachedLayer knows the layer list by address alone, so a list edited in place would look
  // unchanged; forgetting it here makes the first lookup of a Build fresh.
  lastLayerSet_ = nullptr;
  items_.clear();
  overlay_.clear();
  vertices_.clear();
  indices_.clear();

  Renderer::Enabled().ForEach([this](Renderer& r) {
    if (!Drawn(r)) return;
    const Transform* t = r.transform();
    if (!t) return;
    DrawItem item;
    item.layer = CachedLayer(r.sortingLayerName());
    item.order = r.sortingOrder();
    item.enableOrder = r.enableOrder();
    item.material = r.sharedMaterial().get();
    // Noted before anything is appended, so the counts below are plain differences. The early
    // returns further down happen before geometry is added and leave no stray vertices.
    item.firstVertex = static_cast<int>(vertices_.size());
    item.firstIndex = static_cast<int>(indices_.size());
    const Affine2D m = t->localToWorldMatrix();
    item.z = m.tz;
    // Most renderers are exactly one of the two: no cast walk for them.
    const std::type_info& type = typeid(r);
    // typeid matches the exact class alone, so a class derived from either renderer still needs
    // the dynamic_cast.
    auto* s = type == typeid(SpriteRenderer) ? static_cast<SpriteRenderer*>(&r)
              : type == typeid(MeshRenderer) ? nullptr
                                             : dynamic_cast<SpriteRenderer*>(&r);
    auto* mr = s || type == typeid(MeshRenderer) ? static_cast<MeshRenderer*>(s ? nullptr : &r)
                                                 : dynamic_cast<MeshRenderer*>(&r);
    if (s) {
      const Sprite* sprite = s->sprite().get();
      if (!sprite) return;
      item.kind = DrawItem::Kind::Sprite;
      item.texture = sprite->texture().get();
      const Rect b = sprite->localBounds();
      float xs[2] = {b.x, b.x + b.width}, ys[2] = {b.y, b.y + b.height};
      // Swapping the extents moves the corners while their texture coordinates stay put, so the
      // picture mirrors inside the same rectangle.
      if (s->flipX()) std::swap(xs[0], xs[1]);
      if (s->flipY()) std::swap(ys[0], ys[1]);
      float corners[4][2];
      const float lx[4] = {xs[0], xs[1], xs[1], xs[0]}, ly[4] = {ys[0], ys[0], ys[1], ys[1]};
      for (int k = 0; k < 4; ++k) {
        corners[k][0] = m.a * lx[k] + m.c * ly[k] + m.tx;
        corners[k][1] = m.b * lx[k] + m.d * ly[k] + m.ty;
      }
      float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
      if (item.texture && item.texture->width() > 0 && item.texture->height() > 0) {
        const Rect& px = sprite->rect();
        const float w = static_cast<float>(item.texture->width()), h = static_cast<float>(item.texture->height());
        // Texels become fractions: a rect at x 32, 32 wide, in a texture 128 wide gives u from
        // 0.25 to 0.5.
        u0 = px.x / w, v0 = px.y / h, u1 = (px.x + px.width) / w, v1 = (px.y + px.height) / h;
      }
      AddQuad(corners, s->color(), u0, v0, u1, v1);
    } else if (mr) {
      const Mesh* mesh = mr->mesh().get();
      if (!mesh || mesh->triangles().empty()) return;
      item.kind = DrawItem::Kind::Mesh;
      item.texture = MainTexture(item.material);
      const auto& pos = mesh->vertices();
      const auto& uv = mesh->uv();
      const auto& col = mesh->colors();
      // Mesh indices count from the mesh's own first vertex, so base shifts them: with 100
      // vertices before it, index 2 becomes 102.
      const int base = item.firstVertex;
      for (size_t i = 0; i < pos.size(); ++i) {
        const Vector3 p = pos[i];
        vertices_.push_back({{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty},
                             col.empty() ? Color::white() : col[i],
                             uv.empty() ? Vector2{} : uv[i]});
      }
      const int count = static_cast<int>(pos.size());
      for (int index : mesh->triangles())
        if (index >= 0 && index < count) indices_.push_back(base + index);
      // Drops a remainder of one or two so the run stays whole triangles: 8 indices become 6.
      indices_.resize(static_cast<size_t>(item.firstIndex) + (indices_.size() - item.firstIndex) / 3 * 3);
    } else {
      return;
    }
    item.vertexCount = static_cast<int>(vertices_.size()) - item.firstVertex;
    item.indexCount = static_cast<int>(indices_.size()) - item.firstIndex;
    items_.push_back(item);
  });

  // A system becomes a single item, so its particles take one place in the sort and lie within it
  // in the order of particles().
  ParticleSystem::Enabled().ForEach([this](ParticleSystem& p) {
    if (!Drawn(p) || p.particles().empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Particles;
    item.layer = CachedLayer(p.sortingLayerName());
    item.order = p.sortingOrder();
    item.enableOrder = p.enableOrder();
    item.z = p.transform() ? p.transform()->position().z : 0.0f;
    const Sprite* sprite = p.settings().sprite.get();
    item.texture = sprite ? sprite->texture().get() : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite && item.texture && item.texture->width() > 0 && item.texture->height() > 0) {
      const Rect& px = sprite->rect();
      const float w = static_cast<float>(item.texture->width()), h = static_cast<float>(item.texture->height());
      u0 = px.x / w, v0 = px.y / h, u1 = (px.x + px.width) / w, v1 = (px.y + px.height) / h;
    }
    item.firstVertex = static_cast<int>(vertices_.size());
    item.firstIndex = static_cast<int>(indices_.size());
    for (const Particle& particle : p.particles()) {
      const Vector3 c = p.WorldPosition(particle);
      const float h = particle.size * 0.5f;
      const float corners[4][2] = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
      AddQuad(corners, p.ColorOf(particle), u0, v0, u1, v1);
    }
    item.vertexCount = static_cast<int>(vertices_.size()) - item.firstVertex;
    item.indexCount = static_cast<int>(indices_.size()) - item.firstIndex;
    items_.push_back(item);
  });

  // Canvases come in their own drawing order: world-space ones first.
  const int defaultLayer = LayerIndex("Default");
  // World-space canvases that tie on layer, order and depth keep the order of InDrawOrder through
  // this rank. Their enable orders start about a million below the 64-bit maximum, which leaves
  // that much room before the sum would wrap.
  std::uint64_t canvasRank = 0;
  for (const Canvas* c : Canvas::InDrawOrder()) {
    DrawItem item;
    item.canvas = c;
    item.order = c->sortingOrder();
    if (c->renderMode() == Canvas::RenderMode::WorldSpace) {
      item.kind = DrawItem::Kind::WorldCanvas;
      item.layer = defaultLayer;
      item.z = c->transform() ? c->transform()->position().z : 0.0f;
      // After the renderers they tie with, in their own order.
      item.enableOrder = ~std::uint64_t(0) - 1000000 + canvasRank++;
      items_.push_back(item);
    } else {
      item.kind = DrawItem::Kind::OverlayCanvas;
      overlay_.push_back(item);
    }
  }

  // Sorting small keys and gathering once beats moving whole items about.
  // One word holds layer, order and depth (farther first); the enable order
  // breaks ties.
  keys_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    const DrawItem& it = items_[i];
    std::uint32_t zBits;
    std::memcpy(&zBits, &it.z, sizeof zBits);
    // Negative floats grow in bits as they fall, so they are inverted whole; the rest gain the top
    // bit to land above them. -1.0 (0xBF800000) becomes 0x407FFFFF, 0 becomes 0x80000000 and 1.0
    // (0x3F800000) becomes 0xBF800000.
    zBits = (zBits & 0x80000000u) ? ~zBits : (zBits | 0x80000000u);  // ascending as unsigned
    const std::uint64_t layer = static_cast<std::uint64_t>(std::clamp(it.layer, 0, 0xFFFF));
    // The shift makes negative orders sort as unsigned: -1 becomes 32767 and 0 becomes 32768.
    // Clamping keeps the value in its 16 bits, so orders past either end tie there.
    const std::uint64_t order = static_cast<std::uint64_t>(std::clamp(it.order, -32768, 32767) + 32768);
    // Layer takes bits 48 to 63, order 32 to 47 and depth the low 32; inverting the depth puts
    // larger z first.
    keys_.push_back({(layer << 48) | (order << 32) | ~zBits, it.enableOrder, static_cast<int>(i)});
  }
  // std::sort may reorder equal keys, so ties rest on enableOrder alone.
  std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
    return a.primary != b.primary ? a.primary < b.primary : a.enableOrder < b.enableOrder;
  });
  sorted_.clear();
  for (const SortKey& k : keys_) sorted_.push_back(items_[static_cast<size_t>(k.index)]);
  sorted_.insert(sorted_.end(), overlay_.begin(), overlay_.end());
  items_.swap(sorted_);
}

void RegisterDrawListTypes() {
  RegisterReset([] { WarnedLayers().clear(); });
}

}  // namespace engine
