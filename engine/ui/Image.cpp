/*
 * Draws a sprite as one quad, cropped along one axis when the image is filled. Changing the sprite
 * marks the layout dirty, as the preferred size comes from it; the fill and type setters mark only
 * the mesh.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Image::~Image() = default;

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN fails the first comparison and so ends as 0.
  fillAmount_ = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f;
  SetVerticesDirty();
}

void Image::SetType(Type type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

const Texture* Image::mainTexture() const { return sprite_ ? sprite_->texture().get() : nullptr; }

// Without a sprite this asks for 0, a real size, where the base's -1 means no wish.
float Image::preferredWidth() const { return sprite_ ? sprite_->rect().width : 0.0f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect().height : 0.0f; }

void Image::OnPopulateMesh(std::vector<UIVertex>& out) {
  if (!rectTransform()) return;
  Rect r = GetPixelAdjustedRect();
  Vector2 uvMin{0, 0}, uvMax{1, 1};
  // Without a usable texture size the uvs stay 0 to 1, which also avoids dividing by zero.
  if (sprite_ && sprite_->texture() && sprite_->texture()->width() > 0 && sprite_->texture()->height() > 0) {
    const Rect& s = sprite_->rect();
    float tw = static_cast<float>(sprite_->texture()->width()), th = static_cast<float>(sprite_->texture()->height());
    // Pixels to uv: a sprite from x 64 to 96 in a texture 256 wide gets u from 0.25 to 0.375.
    uvMin = {s.xMin() / tw, s.yMin() / th};
    uvMax = {s.xMax() / tw, s.yMax() / th};
  }
  Vector2 lo = r.min(), hi = r.max();
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0.0f) return;
    int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Rectangle and uvs lose the same fraction, so the picture is cropped, not squeezed. At width
    // 200 and fill 0.25, Start keeps the left 50 units and End the right 50.
    float cut = (hi[axis] - lo[axis]) * fillAmount_;
    float uvCut = (uvMax[axis] - uvMin[axis]) * fillAmount_;
    if (fillOrigin_ == FillOrigin::Start) {
      hi[axis] = lo[axis] + cut;
      uvMax[axis] = uvMin[axis] + uvCut;
    } else {
      lo[axis] = hi[axis] - cut;
      uvMin[axis] = uvMax[axis] - uvCut;
    }
  }
  AddQuad(out, lo.x, lo.y, hi.x, hi.y, color(), uvMin, uvMax);
}

bool ReadTemplateField(const nlohmann::json& j, Image::Type& out) {
  static const char* const names[] = {"Simple", "Filled"};
  return ReadEnumField(j, out, names);
}
bool ReadTemplateField(const nlohmann::json& j, Image::FillMethod& out) {
  static const char* const names[] = {"Horizontal", "Vertical"};
  return ReadEnumField(j, out, names);
}
bool ReadTemplateField(const nlohmann::json& j, Image::FillOrigin& out) {
  static const char* const names[] = {"Start", "End"};
  return ReadEnumField(j, out, names);
}

void RegisterImageTypes() { ARENA_REGISTER_TYPE(Image, Image::DescribeFields(b)); }

}  // namespace engine
