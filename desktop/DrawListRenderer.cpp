/*
 * Turns a draw list into SDL_RenderGeometry calls, item by item in list order. World items and
 * canvases both fill the shared scratch vertices and indices, already in SDL's top-down screen
 * space, and pass them to Submit, which adds the material's effects. Upload keeps SDL copies of
 * engine textures in a cache keyed by address, and Draw lets go of the ones that went unused. The
 * helpers read frame_ and screenHeight_, so Draw sets both before it calls them.
 */
#include "desktop/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/draw/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace desktop {
namespace {

// Clamping comes first so that a value outside 0 to 1 cannot wrap in the 8-bit cast; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color c, float alpha = 1.0f) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

// The factor for vertex alpha, 1 when there is no material or no multiplier. For the vignette a
// multiplier of 0.55 gives (0.8 - 0.55) / 0.5 = 0.5.
float AlphaOf(const engine::Material* m) {
  if (!m || !m->HasFloat("_multiplier")) return 1.0f;
  const float multiplier = m->GetFloat("_multiplier");
  // The vignette's multiplier is how much of the screen stays clear: 0.8 and
  // above shows none of it, 0.3 and below all of it.
  if (m->shader() == "UI/Vignette") return std::clamp((0.8f - multiplier) / 0.5f, 0.0f, 1.0f);
  return std::clamp(multiplier, 0.0f, 1.0f);
}

// The material property holding the atlas inline icons are cut from.
constexpr std::string_view kIconAtlas = "_IconTex";

}  // namespace

// SDL frees a renderer's textures together with the renderer, so this object must be destroyed
// before the SDL_Renderer it was given.
DrawListRenderer::~DrawListRenderer() { Forget(); }

void DrawListRenderer::Forget() {
  for (auto& [key, e] : textures_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
  }
  textures_.clear();
}

// Finds or makes the SDL copies of a texture; null means there is no usable picture. The returned
// pointer survives later uploads, because an unordered_map does not move its elements when it
// grows; DrawCanvas relies on this when it holds a batch texture and an icon atlas together.
DrawListRenderer::Entry* DrawListRenderer::Upload(const engine::Texture* texture) {
  if (!texture) return nullptr;
  // Loaded pictures decode the first time they are drawn.
  if (!texture->hasPixels() && !const_cast<engine::Texture*>(texture)->EnsurePixels()) return nullptr;
  Entry& e = textures_[texture];
  e.lastFrame = frame_;
  // The address alone is not enough: a new texture may be allocated where a destroyed one stood,
  // and the id tells them apart even when the versions match.
  if (e.texture && e.id == texture->id() && e.version == texture->version()) return &e;
  const int w = texture->width(), h = texture->height();
  if (w <= 0 || h <= 0) return nullptr;
  if (!e.texture || e.width != w || e.height != h) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    e.silhouette = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!e.texture || !e.silhouette) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(e.silhouette, SDL_BLENDMODE_BLEND);
    e.width = w;
    e.height = h;
  }
  // The engine keeps rows from the bottom up; SDL wants the top row first.
  const auto& px = texture->pixels();
  const size_t row = static_cast<size_t>(w) * 4;
  rows_.resize(px.size());
  // With h = 3, output rows 0, 1, 2 take engine rows 2, 1, 0.
  for (int y = 0; y < h; ++y) std::copy_n(&px[static_cast<size_t>(h - 1 - y) * row], row, &rows_[y * row]);
  SDL_UpdateTexture(e.texture, nullptr, rows_.data(), static_cast<int>(row));
  // Whitens the colour and keeps each alpha byte, so the silhouette takes on whatever vertex
  // colour it is drawn with. This overwrites rows_, so the picture itself has to be uploaded
  // first.
  for (size_t i = 0; i < rows_.size(); i += 4) rows_[i] = rows_[i + 1] = rows_[i + 2] = 255;
  SDL_UpdateTexture(e.silhouette, nullptr, rows_.data(), static_cast<int>(row));
  e.version = texture->version();
  e.id = texture->id();
  ++uploads_;
  return &e;
}

// Draws the scratch geometry in layers from back to front: four offset outline copies, the
// picture, then the white flash. A null entry makes both textures null, and SDL then fills the
// triangles with the vertex colours.
void DrawListRenderer::Submit(Entry* entry, const engine::Material* material) {
  if (vertices_.empty() || indices_.empty()) return;
  SDL_Texture* tex = entry ? entry->texture : nullptr;
  SDL_Texture* white = entry ? entry->silhouette : nullptr;
  const int n = static_cast<int>(vertices_.size()), ni = static_cast<int>(indices_.size());
  if (material && material->HasFloat("_lineWidth") && material->GetFloat("_lineWidth") > 0.0f) {
    const float width = material->GetFloat("_lineWidth");
    const SDL_Color line =
        ToSdl(material->HasColor("_lineColor") ? material->GetColor("_lineColor") : engine::Color::black());
    // The offsets are in output pixels, since the vertices are already in screen space; the copies
    // go left, right, up and down.
    const float offsets[4][2] = {{-width, 0}, {width, 0}, {0, -width}, {0, width}};
    for (const auto& o : offsets) {
      effect_ = vertices_;
      for (auto& v : effect_) {
        v.position.x += o[0];
        v.position.y += o[1];
        // The outline fades with the sprite: a line alpha of 200 on a vertex alpha of 128 gives
        // 100.
        v.color = {line.r, line.g, line.b, static_cast<Uint8>(line.a * v.color.a / 255)};
      }
      SDL_RenderGeometry(renderer_, white, effect_.data(), n, indices_.data(), ni);
    }
  }
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), n, indices_.data(), ni);
  if (material && material->HasFloat("_hint_range")) {
    const float flash = std::clamp(material->GetFloat("_hint_range"), 0.0f, 1.0f);
    if (flash > 0.0f) {
      effect_ = vertices_;
      for (auto& v : effect_) v.color = {255, 255, 255, static_cast<Uint8>(std::lround(flash * v.color.a))};
      SDL_RenderGeometry(renderer_, white, effect_.data(), n, indices_.data(), ni);
    }
  }
}

void DrawListRenderer::DrawWorldItem(const engine::DrawList& list, const engine::DrawItem& item,
                                     const engine::Camera& camera) {
  Entry* entry = Upload(item.texture);
  const float alpha = AlphaOf(item.material);
  vertices_.clear();
  indices_.clear();
  for (int i = 0; i < item.vertexCount; ++i) {
    const engine::DrawVertex& v = list.vertices()[static_cast<size_t>(item.firstVertex + i)];
    const engine::Vector3 s = camera.WorldToScreenPoint({v.position.x, v.position.y, 0});
    // The camera's y grows upward and SDL's downward. The texture's v is flipped too, because
    // Upload stored the top row first.
    vertices_.push_back(
        {{s.x, static_cast<float>(screenHeight_) - s.y}, ToSdl(v.color, alpha), {v.uv.x, 1.0f - v.uv.y}});
  }
  // The list's indices count from its first vertex, the scratch copy's from the item's: index 42
  // with firstVertex 40 becomes 2.
  for (int i = 0; i < item.indexCount; ++i)
    indices_.push_back(list.indices()[static_cast<size_t>(item.firstIndex + i)] - item.firstVertex);
  Submit(entry, item.material);
}

// A world canvas goes through the camera and is skipped without one; for other canvases the
// vertices are taken as screen positions and only y is flipped.
void DrawListRenderer::DrawCanvas(const engine::DrawItem& item, const engine::Camera* camera) {
  const engine::Canvas& canvas = *item.canvas;
  const bool world = item.kind == engine::DrawItem::Kind::WorldCanvas;
  if (world && !camera) return;
  const auto toScreen = [&](engine::Vector3 p) {
    if (world) p = camera->WorldToScreenPoint({p.x, p.y, 0});
    return SDL_FPoint{p.x, static_cast<float>(screenHeight_) - p.y};
  };
  const auto& verts = canvas.vertices();
  for (const engine::UIDrawBatch& batch : canvas.batches()) {
    if (batch.vertexCount <= 0) continue;
    Entry* entry = Upload(batch.texture);
    const float alpha = AlphaOf(batch.material);
    // An inline-icon material: a quad whose second channel is set shows that
    // spot of the icon atlas, untinted, in place of its glyph.
    const engine::Texture* atlas = batch.material ? batch.material->GetTexture(kIconAtlas).get() : nullptr;
    Entry* icons = atlas ? Upload(atlas) : nullptr;
    const auto isIcon = [&](int q) {
      if (!atlas) return false;
      // All four corners are checked, because one corner of an icon can itself lie at (0, 0) in
      // the atlas.
      for (int k = 0; k < 4; ++k) {
        const engine::Vector2 uv = verts[static_cast<size_t>(batch.firstVertex + q + k)].uv1;
        if (uv.x != 0.0f || uv.y != 0.0f) return true;
      }
      return false;
    };
    if (batch.clipped) {
      const SDL_FPoint a = toScreen({batch.clip.x, batch.clip.y, 0});
      const SDL_FPoint b = toScreen({batch.clip.x + batch.clip.width, batch.clip.y + batch.clip.height, 0});
      // Flipping y swaps which corner is the upper one, so the rectangle is rebuilt from the
      // smaller coordinates and the absolute differences.
      SDL_Rect clip{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                    static_cast<int>(std::ceil(std::fabs(b.x - a.x))),
                    static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    // Runs of glyph quads and of icon quads, each drawn with its own texture, in order.
    for (int start = 0; start + 3 < batch.vertexCount;) {
      // Quads in the order glyph, glyph, icon, glyph make three runs and three Submit calls, which
      // keeps their overlap as the canvas laid it out.
      const bool icon = isIcon(start);
      int end = start + 4;
      while (end + 3 < batch.vertexCount && isIcon(end) == icon) end += 4;
      vertices_.clear();
      indices_.clear();
      for (int i = start; i < end; ++i) {
        const engine::UIVertex& v = verts[static_cast<size_t>(batch.firstVertex + i)];
        // White leaves the atlas colours as they are, while the vertex alpha still lets an icon
        // fade.
        const engine::Color tint = icon ? engine::Color{1, 1, 1, v.color.a} : v.color;
        const engine::Vector2 uv = icon ? v.uv1 : v.uv0;
        vertices_.push_back({toScreen(v.position), ToSdl(tint, alpha), {uv.x, 1.0f - uv.y}});
      }
      // Two triangles for each four corners; the second quad of a run gives 4, 5, 6 and 4, 6, 7.
      for (int q = 0; q + 3 < end - start; q += 4)
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(q + k);
      Submit(icon ? icons : entry, batch.material);
      start = end;
    }
    // The clip rectangle stays set on the renderer, so without this it would cut later batches and
    // items too.
    if (batch.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void DrawListRenderer::Draw(const engine::DrawList& list, const engine::Camera* camera) {
  ++frame_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  screenHeight_ = h;
  SDL_SetRenderDrawColor(renderer_, Channel(backdrop_.r), Channel(backdrop_.g), Channel(backdrop_.b), 255);
  SDL_RenderClear(renderer_);
  for (const engine::DrawItem& item : list.items()) {
    if (item.canvas)
      DrawCanvas(item, camera);
    else if (camera)
      DrawWorldItem(list, item, *camera);
  }
  // Textures nobody drew for ten seconds are let go.
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Age is counted in calls to Draw: 600 are ten seconds at 60 a second, but about four at 144.
    if (frame_ - it->second.lastFrame > 600) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      if (it->second.silhouette) SDL_DestroyTexture(it->second.silhouette);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
