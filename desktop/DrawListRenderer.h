#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Camera;
class DrawList;
class Material;
class Texture;
struct DrawItem;
}  // namespace engine

namespace desktop {

// Draws the engine's draw list with SDL_RenderGeometry. Textures upload when
// first drawn and again whenever their version changes. Materials have no
// shaders here; their properties are drawn by hand: "_hint_range" a white
// silhouette over the sprite at that alpha, "_lineColor" / "_lineWidth" the
// silhouette tinted and offset behind it, "_multiplier" the alpha (for the
// "UI/Vignette" shader the vignette's strength: none at 0.8, full at 0.3),
// "_IconTex" an atlas that interface quads with a second texture channel
// show untinted at those coordinates instead of the batch's texture.
class DrawListRenderer {
 public:
  explicit DrawListRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Clears to the camera's backdrop and draws every item; world items through
  // `camera` (nothing of the world without one).
  void Draw(const engine::DrawList& list, const engine::Camera* camera);
  int uploads() const { return uploads_; }
  // What shows where nothing is drawn.
  void SetBackdrop(engine::Color color) { backdrop_ = color; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Texture* silhouette = nullptr;
    std::uint64_t id = 0;
    int version = 0;
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
  };
  Entry* Upload(const engine::Texture* texture);
  void DrawWorldItem(const engine::DrawList& list, const engine::DrawItem& item, const engine::Camera& camera);
  void DrawCanvas(const engine::DrawItem& item, const engine::Camera* camera);
  // Draws the scratch vertices with the material's effects around them.
  void Submit(Entry* entry, const engine::Material* material);
  void Forget();

  SDL_Renderer* renderer_;
  std::unordered_map<const engine::Texture*, Entry> textures_;
  std::vector<SDL_Vertex> vertices_, effect_;
  std::vector<int> indices_;
  std::vector<std::uint8_t> rows_;
  std::uint64_t frame_ = 0;
  int uploads_ = 0;
  int screenHeight_ = 0;
  engine::Color backdrop_ = engine::Color::black();
};

}  // namespace desktop
