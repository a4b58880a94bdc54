/*
 * Picks installed fonts through fontconfig and turns their glyphs into coverage bytes with
 * SDL_ttf. A search yields a FontFile, which Open turns into a SystemFont; measuring and drawing a
 * glyph then both go through FaceFor, which tries the main file first and a searched fallback
 * second. Rasterize takes its size from Glyph, so the two must agree on the face or box used.
 * Const methods fill the mutable containers without a lock, so one instance belongs to one thread
 * at a time.
 */
#include "desktop/SystemFont.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

namespace desktop {
namespace {

constexpr const char* kLanguages[] = {"zh-cn", "zh-tw", "ja", "ko", "ru", "pl", "tr",
                                      "en",    "de",    "fr", "es", "pt", "it"};

// Copies the path into the result, because fontconfig's string belongs to the pattern and goes
// when the font set is destroyed. An absent index leaves 0, the file's first face.
FontFile FileOf(FcPattern* font) {
  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !path) return {};
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(path), index};
}

// The first font fontconfig ranks for `pattern` that `accept` takes.
template <class Accept>
FontFile Search(FcPattern* pattern, Accept accept) {
  FontFile found;
  // The configuration and font list are loaded anew for this search, so a caller that asks often
  // should keep the answer, as fallbacks_ does.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return found;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  for (int i = 0; set && i < set->nfont && !found; ++i)
    if (accept(set->fonts[i])) found = FileOf(set->fonts[i]);
  if (set) FcFontSetDestroy(set);
  FcConfigDestroy(config);
  return found;
}

std::string Utf8Of(char32_t cp) {
  std::string s;
  engine::AppendUtf8(s, cp);
  return s;
}

}  // namespace

FontFile FindGameFont() {
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* wanted = FcLangSetCreate();
  for (const char* lang : kLanguages) FcLangSetAdd(wanted, reinterpret_cast<const FcChar8*>(lang));
  FcPatternAddLangSet(pattern, FC_LANG, wanted);
  // The languages in the pattern only influence the ranking, so the candidates are checked against
  // the list as well.
  FontFile found = Search(pattern, [&](FcPattern* font) {
    FcLangSet* has = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &has) != FcResultMatch) return false;
    for (const char* lang : kLanguages)
      if (FcLangSetHasLang(has, reinterpret_cast<const FcChar8*>(lang)) == FcLangDifferentLang) return false;
    return true;
  });
  FcLangSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return found;
}

FontFile FindFontFor(char32_t cp) {
  FcPattern* pattern = FcPatternCreate();
  FontFile found = Search(pattern, [&](FcPattern* font) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, cp);
  });
  FcPatternDestroy(pattern);
  return found;
}

std::shared_ptr<SystemFont> SystemFont::Open(const FontFile& file, std::string name) {
  if (!file) {
    engine::Log::Error("Fonts: no installed font covers the game's languages");
    return nullptr;
  }
  auto font = std::make_shared<SystemFont>(file, std::move(name));
  // The constructor cannot report failure, so one face is opened as a trial; it stays in faces_
  // for later use at that size.
  if (!font->At(file, 16, engine::FontStyle::Normal)) return nullptr;
  return font;
}

SystemFont::SystemFont(FontFile file, std::string name)
    : engine::Font(std::move(name), 512, 4096), file_(std::move(file)) {
  started_ = TTF_Init() == 0;
  if (!started_) engine::Log::Error(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
}

// Faces have to be closed while SDL_ttf is still running, hence before TTF_Quit. The library
// counts its starts, so this ends just the one made by this instance.
SystemFont::~SystemFont() {
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(face);
  faces_.clear();
  if (started_) TTF_Quit();
}

// Opens a face once per file, index and clamped size. The style is not part of the key but is set
// on the shared face, so a returned face keeps its style only until a call for the same file and
// size asks for another.
TTF_Font* SystemFont::At(const FontFile& file, int pixelSize, engine::FontStyle style) const {
  if (!started_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto [it, fresh] = faces_.try_emplace({file.path + "#" + std::to_string(file.index), pixelSize}, nullptr);
  // A failed open stays in the map as null, so it is neither retried nor logged again for that
  // size.
  if (fresh) {
    it->second = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (!it->second) engine::Log::Error("Fonts: cannot open " + file.path + ": " + TTF_GetError());
  }
  if (TTF_Font* face = it->second) {
    const bool bold = style == engine::FontStyle::Bold || style == engine::FontStyle::BoldAndItalic;
    const bool italic = style == engine::FontStyle::Italic || style == engine::FontStyle::BoldAndItalic;
    const int wanted = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // Setting a style drops SDL_ttf's cached glyphs, so an unchanged one is left alone.
    if (TTF_GetFontStyle(face) != wanted) TTF_SetFontStyle(face, wanted);
  }
  return it->second;
}

TTF_Font* SystemFont::FaceFor(char32_t cp, int pixelSize, engine::FontStyle style) const {
  TTF_Font* face = At(file_, pixelSize, style);
  if (!face || cp < 0x20 || TTF_GlyphIsProvided32(face, static_cast<Uint32>(cp))) return face;
  // An entry left empty records that the search found nothing, so a code point is searched for and
  // logged once, whatever the size or style.
  auto [it, fresh] = fallbacks_.try_emplace(cp);
  if (fresh) {
    it->second = FindFontFor(cp);
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
    if (it->second)
      engine::Log::Warning("Fonts: " + std::string(hex) + " is not in " + file_.path + "; drawn from " +
                           it->second.path);
    else
      engine::Log::Warning("Fonts: no installed font has " + std::string(hex) + "; drawn as a box");
  }
  if (!it->second) {
    missing_.insert(cp);
    return nullptr;
  }
  return At(it->second, pixelSize, style);
}

engine::FontMetrics SystemFont::Metrics(int pixelSize, engine::FontStyle style) const {
  TTF_Font* face = At(file_, pixelSize, style);
  // Without a face the layout still gets usable numbers: size 20 gives 16, 4 and 24.
  if (!face) return {pixelSize * 4 / 5, pixelSize / 5, pixelSize * 6 / 5};
  return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

engine::GlyphMetrics SystemFont::Glyph(char32_t cp, int pixelSize, engine::FontStyle style) const {
  if (cp == '\n' || cp == '\r') return {};
  const engine::FontMetrics m = Metrics(pixelSize, style);
  TTF_Font* face = FaceFor(cp, pixelSize, style);
  if (!face) {
    // A box a little narrower than the line is tall.
    const int w = std::max(2, pixelSize / 2);
    return {static_cast<float>(w + 2), w, std::max(2, m.ascent), 1, m.ascent};
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
  // Blanks move the pen but have no bitmap; the zero size makes Rasterize stop early.
  if (cp == ' ' || cp == 0x3000 || cp == '\t') return {static_cast<float>(advance), 0, 0, 0, 0};
  int w = 0, h = 0;
  TTF_SizeUTF8(face, Utf8Of(cp).c_str(), &w, &h);
  // The bitmap is the glyph's whole cell: the face's height from its top.
  return {static_cast<float>(advance), w, h, 0, TTF_FontAscent(face)};
}

void SystemFont::Rasterize(char32_t cp, int pixelSize, engine::FontStyle style,
                           std::span<std::uint8_t> coverage) const {
  std::fill(coverage.begin(), coverage.end(), std::uint8_t{0});
  const engine::GlyphMetrics g = Glyph(cp, pixelSize, style);
  // The buffer holds rows of g.width bytes, top row first; one too small for the glyph is left
  // zeroed.
  if (g.width <= 0 || g.height <= 0 || coverage.size() < static_cast<size_t>(g.width) * g.height) return;
  TTF_Font* face = FaceFor(cp, pixelSize, style);
  if (!face) {
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1) coverage[y * g.width + x] = 255;
    return;
  }
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, Utf8Of(cp).c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(drawn);
  if (!argb) return;
  SDL_LockSurface(argb);
  // The drawn surface may differ in size from the measured cell, so the copy covers what both
  // share and the rest stays 0.
  const int w = std::min(g.width, argb->w), h = std::min(g.height, argb->h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    // The text is drawn in white, so its shape sits in alpha, the top byte: 0x80FFFFFF becomes
    // 128.
    for (int x = 0; x < w; ++x)
      coverage[static_cast<size_t>(y) * g.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

}  // namespace desktop
