#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIVertex.h"

namespace engine {

// How a text is laid out. Sizes are in canvas units; `scaleFactor` (pixels
// per unit) turns them into the whole pixels glyphs are rasterised at.
struct TextGenerationSettings {
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  bool wrap = false;     // break lines at spaces to fit the rect's width
  bool richText = true;  // read <b>, <i>, <color=...>, <size=N> tags
  Color color = Color::white();
  Vector2 generationExtents;  // the rect's size
  Vector2 pivot = {0.5f, 0.5f};
  float scaleFactor = 1.0f;

  friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

// One counted character of a laid-out text: characters and quads match one
// to one, so character k owns vertices 4k ... 4k + 3.
struct TextCharacter {
  int sourceIndex = 0;   // byte offset of its first byte in the text
  int sourceLength = 0;  // its bytes ("\r\n" counts as one character of 2)
  char32_t codePoint = 0;
  Color color;
  int size = 0;  // in canvas units, after <size=N>
  FontStyle style = FontStyle::Normal;
  int line = 0;
};

// Turns a UTF-8 string into glyph quads. Rules:
// - One quad per counted character, including each space, each U+00A0 and
//   each "\r\n" (empty quads for white space). A lone "\n" breaks the line
//   with no quad; tags make none.
// - Wrapping breaks only at spaces (U+0020), never at U+00A0, never inside a
//   word: a word wider than the rect runs over.
// - Tags nest: <b>, <i>, <size=N> (N from 1 to 500), <color=NAME> (white,
//   red, grey, gray, black, green, blue, yellow), <color=#RRGGBB> and
//   <color=#RRGGBBAA>, each closed by its </...>, which closes the nearest
//   open tag of its kind. An unknown, malformed, unclosed or stray tag is text.
// - Invalid UTF-8 shows as U+FFFD with one log line per populate.
// Vertices are in pixels (units x scaleFactor) with the rect's pivot at the
// origin, y up; line origins sit on whole pixels. uv0 points into the font's
// atlas texture; a tag's colour replaces the settings' colour. A
// TextGenerator keeps its buffers, so re-populating allocates nothing once
// they are large enough.
class TextGenerator {
 public:
  // Lays `text` out; false with no quads without a font. Text and settings
  // equal to the last call's (and an atlas not rebuilt since) keep the last
  // result. Raises the font's "texture rebuilt" once done if the atlas grew;
  // the result of this call is already current, so the text that populates
  // may ignore a notification raised during its own call.
  bool Populate(std::string_view text, const TextGenerationSettings& settings);

  const std::vector<UIVertex>& verts() const { return verts_; }
  const std::vector<TextCharacter>& characters() const { return characters_; }
  int characterCount() const { return static_cast<int>(characters_.size()); }
  // The counted character whose first byte is `sourceIndex`, or -1 (inside a
  // tag, a lone "\n", the middle of a character).
  int CharacterAt(int sourceIndex) const;
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // In pixels: the widest line without wrapping, and the height of the lines
  // as laid out (with wrapping when it is on).
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }

 private:
  enum class Kind : std::uint8_t { Glyph, Space, CrLf, Lf };
  struct Item {
    int source = 0;
    int length = 0;
    char32_t cp = 0;
    int glyph = -1;  // atlas index; -1 for a lone "\n"
    int pixelSize = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    Kind kind = Kind::Glyph;
    Color color;
  };
  struct Tag {
    int begin = 0;
    int end = 0;  // one past '>'
    std::uint8_t what = 0;
    bool closing = false;
    bool matched = false;
    Color color;
    int size = 0;
  };
  struct Line {
    int first = 0;
    int end = 0;
    float width = 0.0f;
    int ascent = 0;
    int lineHeight = 0;
  };

  void FindTags(std::string_view text);
  void BuildItems(std::string_view text, const TextGenerationSettings& s);
  void BreakLines(const TextGenerationSettings& s);
  void Emit(const TextGenerationSettings& s);

  std::vector<Item> items_;
  std::vector<Tag> tags_;
  std::vector<int> open_;
  std::vector<Color> colors_;
  std::vector<int> sizes_;
  std::vector<Line> lines_;
  std::vector<UIVertex> verts_;
  std::vector<TextCharacter> characters_;
  float preferredWidth_ = 0.0f;
  float preferredHeight_ = 0.0f;
  bool invalidUtf8_ = false;

  bool cached_ = false;
  std::string lastText_;
  TextGenerationSettings lastSettings_;
  int lastClears_ = 0;
  int lastAtlasWidth_ = 0;
};

}  // namespace engine
