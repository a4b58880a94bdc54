#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/ui/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace desktop {

// A font file on this machine, found through fontconfig.
struct FontFile {
  std::string path;
  int index = 0;
  explicit operator bool() const { return !path.empty(); }
};

// The installed font that covers every language the game is offered in
// (Chinese both ways, Japanese, Korean, Russian, Polish, Turkish and the Latin
// ones); empty when none does.
FontFile FindGameFont();
// An installed font holding the code point; empty when none does.
FontFile FindFontFor(char32_t cp);

// The engine's Font over SDL_ttf: glyphs rasterise into the engine's glyph
// atlas, bold is SDL_ttf's synthetic bold. A code point the font lacks comes
// from a fallback font that has it, else is drawn as a box; either way one
// log line per code point.
class SystemFont : public engine::Font {
 public:
  // Null (logged) when SDL_ttf cannot open the file.
  static std::shared_ptr<SystemFont> Open(const FontFile& file, std::string name = "SystemFont");
  ~SystemFont() override;

  engine::FontMetrics Metrics(int pixelSize, engine::FontStyle style) const override;
  engine::GlyphMetrics Glyph(char32_t cp, int pixelSize, engine::FontStyle style) const override;
  void Rasterize(char32_t cp, int pixelSize, engine::FontStyle style, std::span<std::uint8_t> coverage) const override;

  // Code points drawn as a box because no font had them.
  const std::set<char32_t>& missing() const { return missing_; }

  explicit SystemFont(FontFile file, std::string name);

 private:
  TTF_Font* At(const FontFile& file, int pixelSize, engine::FontStyle style) const;
  // The font face that draws `cp` (the main one or a fallback); null: a box.
  TTF_Font* FaceFor(char32_t cp, int pixelSize, engine::FontStyle style) const;

  FontFile file_;
  mutable std::map<std::pair<std::string, int>, TTF_Font*> faces_;
  mutable std::map<char32_t, FontFile> fallbacks_;
  mutable std::set<char32_t> missing_;
  bool started_ = false;
};

}  // namespace desktop
