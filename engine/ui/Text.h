#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIFields.h"

namespace engine {

class Font;

// Whether lines longer than the rectangle wrap at spaces or run on.
enum class HorizontalWrapMode { Wrap, Overflow };
// Whether lines below the rectangle are dropped or kept.
enum class VerticalWrapMode { Truncate, Overflow };

// An interface text: what it says and how it is set (font, size, style, one
// of nine alignments, wrapping, rich-text tags). Texts let touches through
// unless told otherwise.
//
// The glyph quads come from the text generator, through OnPopulateMesh and
// the preferred sizes, which a derived text (inline icons) may override.
class Text : public Graphic {
 public:
  Text() { raycastTarget_ = false; }
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    SetVerticesDirty();
  }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) {
    fontSize_ = size > 0 ? size : 1;
    SetLayoutDirty();
  }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    SetLayoutDirty();
  }
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    SetLayoutDirty();
  }
  // The font a text without one of its own is set in (the platform installs
  // it; none by default, and the test reset clears it).
  static void SetDefaultFont(std::shared_ptr<Font> font);
  static const std::shared_ptr<Font>& defaultFont();
  // Fonts a template names by "font": registered by name (no font files are read here).
  static void RegisterFont(std::shared_ptr<Font> font);
  static std::shared_ptr<Font> FindFont(std::string_view name);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    SetLayoutDirty();
  }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    SetLayoutDirty();
  }
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool value) {
    supportRichText_ = value;
    SetLayoutDirty();
  }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value) {
    lineSpacing_ = value;
    SetLayoutDirty();
  }

  // Canvas pixels per layout unit: the canvas's scale, 1 outside a canvas.
  // Text is set at this density so that it stays sharp when the canvas scales.
  float pixelsPerUnit() const;

  // The glyph quads of the text generator (one per counted character), in
  // canvas units; nothing without a font. The preferred width is the widest
  // line unwrapped, the preferred height that of the lines wrapped at the
  // present width.
  void OnPopulateMesh(std::vector<UIVertex>& out) override;
  float preferredWidth() const override;
  float preferredHeight() const override;
  const Texture* mainTexture() const override;
  // What the mesh was last generated from (characters, lines).
  const TextGenerator& cachedTextGenerator() const { return mesh_; }

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "text", "font" (a registered font's name), "fontSize" (1 or more), "fontStyle", "alignment",
  // "horizontalOverflow", "verticalOverflow", "supportRichText", "lineSpacing"
  // and the graphic's.
  template <class B>
  static void DescribeFields(B& b) {
    b.Setter("text", &Text::SetText);
    b.template Checked<std::string>("font", [](Text& t, const std::string& name) {
      auto font = FindFont(name);
      if (!font) return false;
      t.SetFont(std::move(font));
      return true;
    });
    b.template Checked<int>("fontSize", [](Text& t, int size) {
      if (size < 1) return false;
      t.SetFontSize(size);
      return true;
    });
    b.Field("fontStyle", &Text::fontStyle_);
    b.Field("alignment", &Text::alignment_);
    b.Field("horizontalOverflow", &Text::horizontalOverflow_);
    b.Field("verticalOverflow", &Text::verticalOverflow_);
    b.Field("supportRichText", &Text::supportRichText_);
    b.Field("lineSpacing", &Text::lineSpacing_);
    Graphic::DescribeFields(b);
  }

 protected:
  // For a derived text that lays out a text of its own: the font in use and
  // the generation settings for a rectangle of `extents`.
  const std::shared_ptr<Font>& usedFont() const { return font_ ? font_ : defaultFont(); }
  TextGenerationSettings Settings(Vector2 extents, bool wrap) const;

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
  TextGenerator mesh_;
  // One generator per preferred size, so that each keeps its last result.
  mutable TextGenerator widthSizing_, heightSizing_;
  int rebuiltToken_ = 0;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool supportRichText_ = true;
  float lineSpacing_ = 1.0f;
};

bool ReadTemplateField(const nlohmann::json& j, HorizontalWrapMode& out);
bool ReadTemplateField(const nlohmann::json& j, VerticalWrapMode& out);

}  // namespace engine
