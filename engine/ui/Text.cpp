/*
 * Feeds a string and its settings to text generators, and turns their pixel results into canvas
 * units for the mesh and the preferred sizes. The mesh, the width and the height each have their
 * own generator, so measuring does not disturb the vertices being drawn. Changes to the string,
 * the default font or a font's atlas mark graphics dirty rather than building quads at once. The
 * fallback and named fonts are shared by all texts.
 */
#include "engine/ui/Text.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::~Text() = default;

void Text::SetText(std::string text) {
  if (text == text_) return;
  if (!layoutReadsSize() || !isActiveAndEnabled()) {
    text_ = std::move(text);
    SetLayoutDirty();
    return;
  }
  // A layout reads this text's size: it runs again only when the size changed
  // ("+12" to "+13" keeps it), which costs two generations here.
  const float width = preferredWidth(), height = preferredHeight();
  // Both old sizes have to be measured before this, since the measuring methods read text_.
  text_ = std::move(text);
  if (preferredWidth() == width && preferredHeight() == height)
    SetVerticesDirty();
  else
    SetLayoutDirty();
}

float Text::pixelsPerUnit() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

namespace {
struct Fonts {
  std::shared_ptr<Font> fallback;
  std::vector<std::shared_ptr<Font>> named;
};
Fonts& F() {
  // Allocated once and not deleted, so the fonts stay usable while other static objects are
  // destroyed at exit.
  static auto& f = *new Fonts();
  return f;
}
}  // namespace

void Text::SetDefaultFont(std::shared_ptr<Font> font) {
  F().fallback = std::move(font);
  Canvas::MarkAllGraphicsDirty();
}
const std::shared_ptr<Font>& Text::defaultFont() { return F().fallback; }

void Text::RegisterFont(std::shared_ptr<Font> font) {
  if (!font) return;
  auto& named = F().named;
  // Names stay unique: registering a name again replaces the earlier font, so FindFont has one
  // candidate at most.
  std::erase_if(named, [&](const auto& f) { return f->name() == font->name(); });
  named.push_back(std::move(font));
}

std::shared_ptr<Font> Text::FindFont(std::string_view name) {
  for (const auto& f : F().named)
    if (f->name() == name) return f;
  return nullptr;
}

TextGenerationSettings Text::Settings(Vector2 extents, bool wrap) const {
  TextGenerationSettings s;
  s.font = usedFont();
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.textAnchor = alignment_;
  s.wrap = wrap;
  s.richText = supportRichText_;
  s.color = color();
  s.generationExtents = extents;
  if (const RectTransform* r = rectTransform()) s.pivot = r->pivot();
  s.scaleFactor = pixelsPerUnit();
  return s;
}

void Text::OnPopulateMesh(std::vector<UIVertex>& out) {
  const RectTransform* r = rectTransform();
  if (!r || !usedFont()) return;
  const Rect rect = r->rect();
  const TextGenerationSettings s = Settings(rect.size(), horizontalOverflow_ == HorizontalWrapMode::Wrap);
  // On failure the function returns before anything is added to the mesh.
  if (!mesh_.Populate(text_, s)) return;
  // The generator works in pixels; the rectangle's space is canvas units.
  const float unit = 1.0f / s.scaleFactor;
  out.reserve(mesh_.verts().size());
  for (const UIVertex& v : mesh_.verts()) {
    UIVertex local = v;
    local.position.x *= unit;
    local.position.y *= unit;
    out.push_back(local);
  }
}

float Text::preferredWidth() const {
  if (!usedFont()) return 0.0f;
  // Wrapping is off and the extents are zero, so the width does not depend on the present
  // rectangle.
  const TextGenerationSettings s = Settings({}, false);
  if (!widthSizing_.Populate(text_, s)) return 0.0f;
  return widthSizing_.preferredWidth() / s.scaleFactor;
}

float Text::preferredHeight() const {
  if (!usedFont()) return 0.0f;
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  float width = 0.0f;
  if (wrap) {
    // A layout width of 0 or more takes precedence over the rectangle, so the height can be
    // measured for a width that the rectangle does not have yet.
    const RectTransform* r = layoutWidth() >= 0.0f ? nullptr : rectTransform();
    width = r ? r->rect().width : layoutWidth();
  }
  const TextGenerationSettings s = Settings({width, 0.0f}, wrap);
  if (!heightSizing_.Populate(text_, s)) return 0.0f;
  return heightSizing_.preferredHeight() / s.scaleFactor;
}

const Texture* Text::mainTexture() const {
  const auto& font = usedFont();
  return font ? font->atlas().texture().get() : nullptr;
}

void Text::OnEnable() {
  Graphic::OnEnable();
  // A grown atlas moves glyphs: this text's quads are built again.
  Ref<Text> self(this);
  // Holds a Ref rather than a bare pointer and checks it on each call; rebuilds of fonts this text
  // does not use are ignored.
  rebuiltToken_ = Font::AddTextureRebuiltListener([self](const Font& font) {
    Text* t = self.get();
    if (t && t->usedFont().get() == &font) t->SetVerticesDirty();
  });
}

void Text::OnDisable() {
  Font::RemoveTextureRebuiltListener(rebuiltToken_);
  rebuiltToken_ = 0;
  Graphic::OnDisable();
}

bool ReadTemplateField(const nlohmann::json& j, HorizontalWrapMode& out) {
  static const char* const names[] = {"Wrap", "Overflow"};
  return ReadEnumField(j, out, names);
}
bool ReadTemplateField(const nlohmann::json& j, VerticalWrapMode& out) {
  static const char* const names[] = {"Truncate", "Overflow"};
  return ReadEnumField(j, out, names);
}

void RegisterTextTypes() {
  ARENA_REGISTER_TYPE(Text, Text::DescribeFields(b));
  // Assigns over the contents, so the shared object stays in place while its font references are
  // released.
  RegisterReset([] { F() = Fonts{}; });
}

}  // namespace engine
