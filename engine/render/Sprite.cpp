/*
 * Builds sprites from a texture, a pixel rectangle, a pivot and a scale, either directly or from a
 * JSON description. The reader settles the fields in order, because each depends on earlier ones:
 * the rect is checked against the texture, and the border and pivot use the rect that survives
 * that check. A bad optional field is logged and replaced by its default, while a missing texture
 * ends the load with null.
 */
#include "engine/render/Sprite.h"

#include <filesystem>

#include "engine/io/AssetFields.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
  // localBounds() and size() divide by this value, so zero, negative and NaN are all replaced
  // here.
  if (!(pixelsPerUnit_ > 0.0f)) {
    Log::Warning("Sprite \"" + name_ + "\" has no positive pixels per unit; using 100");
    pixelsPerUnit_ = 100.0f;
  }
  if (rect_.width < 0.0f || rect_.height < 0.0f) {
    Log::Warning("Sprite \"" + name_ + "\" has a negative rectangle; taken as empty");
    rect_.width = rect_.width < 0.0f ? 0.0f : rect_.width;
    rect_.height = rect_.height < 0.0f ? 0.0f : rect_.height;
  }
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  float w = texture ? static_cast<float>(texture->width()) : 0.0f;
  float h = texture ? static_cast<float>(texture->height()) : 0.0f;
  return std::make_shared<Sprite>(std::move(name), std::move(texture), Rect{0.0f, 0.0f, w, h},
                                  Vector2{w / 2.0f, h / 2.0f}, pixelsPerUnit);
}

// Moves the rectangle so that the pivot lands on the origin, then scales pixels to units: a 200 x
// 100 rect with pivot (100, 50) at 100 pixels per unit gives x -1, y -0.5, width 2, height 1.
Rect Sprite::localBounds() const {
  return {-pivot_.x / pixelsPerUnit_, -pivot_.y / pixelsPerUnit_, rect_.width / pixelsPerUnit_,
          rect_.height / pixelsPerUnit_};
}

}  // namespace engine

namespace engine {
namespace {

std::shared_ptr<Sprite> ReadSprite(std::string_view path) {
  const nlohmann::json* doc = AssetFields::Document(Resources::LoadJson(path), path);
  if (!doc) return nullptr;
  AssetFields f(*doc, AssetFileName(path));
  std::string texturePath;
  if (!f.Has("texture"))
    f.Error("texture", "missing");
  else
    f.String("texture", texturePath);
  std::shared_ptr<Texture> texture = texturePath.empty() ? nullptr : Texture::Load(texturePath);
  if (!texture) return nullptr;  // logged above or by the texture

  const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  Rect rect = whole;
  if (f.RectValue("rect", rect)) {
    // Touching the texture's far edge is allowed, so a rect equal to the whole texture passes, as
    // does an empty one.
    bool inside = rect.width >= 0.0f && rect.height >= 0.0f && rect.x >= 0.0f && rect.y >= 0.0f &&
                  rect.xMax() <= whole.width && rect.yMax() <= whole.height;
    if (!inside) {
      f.Error("rect", "outside its texture (" + std::to_string(texture->width()) + "x" +
                          std::to_string(texture->height()) + "); using the whole texture");
      rect = whole;
    }
  }
  Vector2 pivot{0.5f, 0.5f};
  // The range test is negated as a whole so that a NaN coordinate also falls back to the centre.
  if (f.Vector("pivot", pivot) && !(pivot.x >= 0.0f && pivot.x <= 1.0f && pivot.y >= 0.0f && pivot.y <= 1.0f)) {
    f.Error("pivot", "outside 0 ... 1; using the centre");
    pivot = {0.5f, 0.5f};
  }
  float pixelsPerUnit = 100.0f;
  if (f.Number("pixelsPerUnit", pixelsPerUnit) && !(pixelsPerUnit > 0.0f)) {
    f.Error("pixelsPerUnit", "must be above 0; using 100");
    pixelsPerUnit = 100.0f;
  }
  SpriteBorder border;
  if (const nlohmann::json* b = f.Get("border")) {
    bool ok = b->is_array() && b->size() == 4;
    // Once ok is false the loop stops, so elements are read only from an array of exactly four,
    // and get<float>() runs only on numbers.
    for (std::size_t i = 0; ok && i < 4; ++i) ok = (*b)[i].is_number() && (*b)[i].get<float>() >= 0.0f;
    if (ok) {
      border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
      // Opposite borders may meet but not overlap: on a 64 wide rect, left 40 with right 24 fits,
      // while 40 with 30 does not.
      ok = border.left + border.right <= rect.width && border.bottom + border.top <= rect.height;
    }
    if (!ok) {
      f.Error("border", "expected [left, bottom, right, top] of at least 0 that fit the rect; using none");
      border = {};
    }
  }

  std::string name = std::filesystem::path(std::string(path)).filename().string();
  // The file gives the pivot as a fraction but Sprite stores pixels: (0.5, 0.5) of a 64 x 32 rect
  // becomes (32, 16).
  auto sprite = std::make_shared<Sprite>(name, std::move(texture), rect,
                                         Vector2{pivot.x * rect.width, pivot.y * rect.height}, pixelsPerUnit);
  sprite->SetBorder(border);
  return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) { return Resources::LoadAsset<Sprite>(path, ReadSprite); }

}  // namespace engine
