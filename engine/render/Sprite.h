#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// Pixels at each edge of a sprite's rectangle kept unstretched when it is
// drawn sliced (left, bottom, right, top).
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A rectangle of a texture drawn as a picture: the rectangle in texture
// pixels, the pivot in pixels from the rectangle's lower-left corner, and how
// many pixels make one world unit.
class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f);
  // The whole texture with the pivot at its centre.
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                        float pixelsPerUnit = 100.0f);
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f) {
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit);
  }

  // "Sprites/Burrlet" is <data>/Sprites/Burrlet.json:
  //   {"texture": "Textures/Burrlet", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
  //    "pixelsPerUnit": 100, "border": [left, bottom, right, top]}
  // The rect defaults to the whole texture and the pivot, written as a
  // fraction of the rect, to its centre. One shared sprite per path; null
  // after one log line when the file or its texture does not load.
  static std::shared_ptr<Sprite> Load(std::string_view path);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& border() const { return border_; }
  void SetBorder(SpriteBorder border) { border_ = border; }

  // Drawn size in world units (before the renderer's scale).
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // The drawn rectangle in the sprite's local space: the pivot sits at the origin.
  Rect localBounds() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  SpriteBorder border_;
};

}  // namespace engine
