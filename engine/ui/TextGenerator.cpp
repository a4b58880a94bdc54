/*
 * Lays out a UTF-8 string as textured quads in four passes that hand their results on through
 * member buffers. Populate compares text, settings and atlas state with the last call and keeps
 * the old result when they match. Otherwise FindTags leaves the matched tags in text order,
 * BuildItems turns the text between them into items with style, colour and glyph, BreakLines
 * groups the items into measured lines, and Emit places those lines and writes vertices and
 * characters. The passes must run in that order, and all but the first need a font.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

enum TagKind : std::uint8_t { kBold, kItalic, kColor, kSize };
constexpr int kMaxTagSize = 500;
constexpr size_t kMaxTagLength = 32;  // "<color=#RRGGBBAA>" is 17
constexpr int kMaxPixelSize = 4096;   // larger than any atlas; keeps glyph keys apart

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseColor(std::string_view v, Color& out) {
  struct Named {
    const char* name;
    Color color;
  };
  static constexpr Named kNamed[] = {
      {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},
      {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
      {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
      {"black", {0, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
  };
  for (const Named& n : kNamed) {
    if (v == n.name) {
      out = n.color;
      return true;
    }
  }
  // Seven characters hold three hex pairs and leave alpha at 1; nine hold four. "#FF8000" gives 1,
  // 128/255 and 0. The result goes through a local array, so a bad digit leaves `out` untouched.
  if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return false;
  float channel[4] = {0, 0, 0, 1};
  for (size_t i = 1, c = 0; i < v.size(); i += 2, ++c) {
    const int hi = Hex(v[i]), lo = Hex(v[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channel[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channel[0], channel[1], channel[2], channel[3]};
  return true;
}

bool ParseSize(std::string_view v, int& out) {
  // Three digits at most keep n below 1000, so it cannot overflow. Leading zeros pass ("012" is
  // 12), while "000" and "501" fail the range check below.
  if (v.empty() || v.size() > 3) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kMaxTagSize) return false;
  out = n;
  return true;
}

// The tag inside "<...>", or false when it is none of ours.
bool ParseTag(std::string_view body, std::uint8_t& what, bool& closing, Color& color, int& size) {
  closing = !body.empty() && body[0] == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body, value;
  if (size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    if (closing) return false;
  }
  // Bold and italic take no value, so "b=1" is refused. An opening color or size without a value
  // passes an empty string on, which ParseColor and ParseSize reject.
  const bool hasValue = body.find('=') != std::string_view::npos;
  if (name == "b" && !hasValue) return what = kBold, true;
  if (name == "i" && !hasValue) return what = kItalic, true;
  if (name == "color") return what = kColor, closing ? !hasValue : ParseColor(value, color);
  if (name == "size") return what = kSize, closing ? !hasValue : ParseSize(value, size);
  return false;
}

FontStyle Combine(bool bold, bool italic) {
  return bold && italic ? FontStyle::BoldAndItalic
         : bold         ? FontStyle::Bold
         : italic       ? FontStyle::Italic
                        : FontStyle::Normal;
}

// Rounds halves upwards on both sides of zero (-2.5 becomes -2, where std::round gives -3), so
// lines snap the same way wherever the pivot puts the origin.
float Snap(float v) { return std::floor(v + 0.5f); }

// Size 14 at scale 1.25 is 17.5 and becomes 18 pixels. The limits are tested on the float, because
// converting one too large for an int is undefined.
int PixelSize(int size, float scale) {
  const float px = std::round(static_cast<float>(size) * scale);
  return px < 1.0f ? 1 : px > kMaxPixelSize ? kMaxPixelSize : static_cast<int>(px);
}

}  // namespace

void TextGenerator::FindTags(std::string_view text) {
  tags_.clear();
  open_.clear();
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    // Our tags are short; looking no further keeps a run of '<' linear.
    const size_t found = text.substr(at + 1, kMaxTagLength).find('>');
    // Only this '<' is given up: the search resumes at the next character, so in "<<b>" the second
    // '<' still starts a tag.
    if (found == std::string_view::npos) continue;
    const size_t close = at + 1 + found;
    Tag tag;
    if (!ParseTag(text.substr(at + 1, close - at - 1), tag.what, tag.closing, tag.color, tag.size)) continue;
    tag.begin = static_cast<int>(at);
    tag.end = static_cast<int>(close + 1);
    tags_.push_back(tag);
    // open_ holds indices into tags_ rather than pointers, since push_back may move the tags.
    const int index = static_cast<int>(tags_.size()) - 1;
    if (!tag.closing) {
      open_.push_back(index);
    } else {
      // A closing tag closes the nearest open one of its kind; tags opened
      // inside it and left open stay text, a closing tag with none is text.
      auto opener = std::find_if(open_.rbegin(), open_.rend(),
                                 [&](int i) { return tags_[static_cast<size_t>(i)].what == tag.what; });
      if (opener != open_.rend()) {
        tags_[static_cast<size_t>(*opener)].matched = true;
        tags_.back().matched = true;
        // A reverse iterator's base lies one past its element, hence the prev. The opener goes
        // together with everything opened after it: when b opens, then i, and b closes first, i is
        // forgotten, and a later closing i finds no opener.
        open_.erase(std::prev(opener.base()), open_.end());
      }
    }
    at = close;
  }
  // Unmatched tags are text: drop them from the list the items walk.
  tags_.erase(std::remove_if(tags_.begin(), tags_.end(), [](const Tag& t) { return !t.matched; }), tags_.end());
}

void TextGenerator::BuildItems(std::string_view text, const TextGenerationSettings& s) {
  Font& font = *s.font;
  const float scale = s.scaleFactor;
  items_.clear();
  // The bottom entry of each stack is the setting itself. It is never popped, so back() is valid
  // throughout the loop.
  colors_.assign(1, s.color);
  sizes_.assign(1, s.fontSize);
  const bool baseBold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
  const bool baseItalic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
  // Counters rather than flags, so that closing an inner bold tag leaves the text bold until the
  // outer one closes. A base style that is already bold or italic cannot be switched off by tags.
  int bold = 0, italic = 0;
  size_t nextTag = 0;
  for (size_t pos = 0; pos < text.size();) {
    // tags_ is in ascending order of begin, so one index that moves forward with pos is enough. A
    // tag produces no item; it only changes the state that later items copy.
    if (nextTag < tags_.size() && static_cast<size_t>(tags_[nextTag].begin) == pos) {
      const Tag& tag = tags_[nextTag++];
      const int step = tag.closing ? -1 : 1;
      switch (tag.what) {
        case kBold: bold += step; break;
        case kItalic: italic += step; break;
        case kColor:
          if (!tag.closing)
            colors_.push_back(tag.color);
          else if (colors_.size() > 1)
            colors_.pop_back();
          break;
        default:
          if (!tag.closing)
            sizes_.push_back(tag.size);
          else if (sizes_.size() > 1)
            sizes_.pop_back();
          break;
      }
      pos = static_cast<size_t>(tag.end);
      continue;
    }
    Item item;
    item.source = static_cast<int>(pos);
    // The pair becomes one item of two bytes. A "\r" without "\n" takes the other branch and is an
    // ordinary glyph that breaks no line.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
      item.cp = U'\r';
      item.kind = Kind::CrLf;
      pos += 2;
    } else {
      bool bad = false;
      item.cp = DecodeUtf8(text, pos, bad);
      // The flag is reset in Populate, not here, so a repeated BuildItems for the same text does
      // not log again.
      if (bad && !invalidUtf8_) {
        Log::Warning("TextGenerator: invalid UTF-8 at byte " + std::to_string(item.source) +
                     " of a text; shown as U+FFFD");
        invalidUtf8_ = true;
      }
      item.kind = item.cp == U'\n' ? Kind::Lf : item.cp == U' ' ? Kind::Space : Kind::Glyph;
    }
    item.length = static_cast<int>(pos) - item.source;
    item.size = sizes_.back();
    item.pixelSize = PixelSize(item.size, scale);
    item.style = Combine(baseBold || bold > 0, baseItalic || italic > 0);
    item.color = colors_.back();
    // A lone "\n" keeps glyph -1, which gives it no advance in BreakLines and no quad in Emit.
    if (item.kind != Kind::Lf) item.glyph = font.atlas().Request(font, item.cp, item.pixelSize, item.style);
    items_.push_back(item);
  }
}

void TextGenerator::BreakLines(const TextGenerationSettings& s) {
  Font& font = *s.font;
  const GlyphAtlas& atlas = font.atlas();
  const float width = s.generationExtents.x * s.scaleFactor;
  lines_.clear();
  preferredWidth_ = 0.0f;
  const auto advance = [&](const Item& it) { return it.glyph < 0 ? 0.0f : atlas.glyph(it.glyph).metrics.advance; };
  // Closes the items from first up to, but not including, end. Ascent and height are separate
  // maxima, so a line of mixed sizes has room for its largest item.
  const auto close = [&](int first, int end, float w) {
    Line line{first, end, w, 0, 0};
    for (int i = first; i < end; ++i) {
      const FontMetrics m =
          font.Metrics(items_[static_cast<size_t>(i)].pixelSize, items_[static_cast<size_t>(i)].style);
      line.ascent = std::max(line.ascent, m.ascent);
      line.lineHeight = std::max(line.lineHeight, m.lineHeight);
    }
    // Reached only when the text ends in a line break, which leaves a last line without items.
    // Other lines hold at least their break or the space they wrapped at.
    if (first == end) {
      // An empty line is as tall as the text's own size.
      const FontMetrics m = font.Metrics(PixelSize(s.fontSize, s.scaleFactor), s.fontStyle);
      line.ascent = m.ascent;
      line.lineHeight = m.lineHeight;
    }
    lines_.push_back(line);
  };
  const int n = static_cast<int>(items_.size());
  int lineStart = 0, lastSpace = -1;
  // pen restarts at every line, while unwrapped restarts only at a line break in the text, so the
  // preferred width ignores wrapping.
  float pen = 0.0f, penAtSpace = 0.0f, unwrapped = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Item& it = items_[static_cast<size_t>(i)];
    if (it.kind == Kind::CrLf || it.kind == Kind::Lf) {
      close(lineStart, i + 1, pen);
      preferredWidth_ = std::max(preferredWidth_, unwrapped);
      lineStart = i + 1;
      lastSpace = -1;
      pen = unwrapped = 0.0f;
      continue;
    }
    const float adv = advance(it);
    // Only a glyph can force a break, so spaces may run past the edge. The small tolerance keeps
    // rounding from breaking a line that just fits. With width 50 and advances of 10, "aaa bbb"
    // breaks at the second b: the first line closes at width 30, and pen goes from 50 to 10, the b
    // already carried over.
    if (s.wrap && it.kind == Kind::Glyph && pen + adv > width + 1e-3f && lastSpace >= lineStart) {
      // Break after the last space; the space stays at the end of its line.
      const float spaceAdv = advance(items_[static_cast<size_t>(lastSpace)]);
      close(lineStart, lastSpace + 1, penAtSpace);
      pen -= penAtSpace + spaceAdv;
      lineStart = lastSpace + 1;
      lastSpace = -1;
    }
    if (it.kind == Kind::Space) {
      lastSpace = i;
      penAtSpace = pen;
    }
    pen += adv;
    unwrapped += adv;
  }
  // Text without items gets no line at all and a preferred height of 0.
  if (n > 0) {
    close(lineStart, n, pen);
    preferredWidth_ = std::max(preferredWidth_, unwrapped);
  }
  int total = 0;
  for (const Line& line : lines_) total += line.lineHeight;
  preferredHeight_ = static_cast<float>(total);
}

void TextGenerator::Emit(const TextGenerationSettings& s) {
  const GlyphAtlas& atlas = s.font->atlas();
  const float w = s.generationExtents.x * s.scaleFactor, h = s.generationExtents.y * s.scaleFactor;
  // The rectangle in pixels with its pivot at the origin: a width of 100 and a pivot of 0.5 put
  // the left edge at -50.
  const float xMin = -s.pivot.x * w, yMin = -s.pivot.y * h;
  const int anchor = static_cast<int>(s.textAnchor);
  // Relies on the anchors being numbered row by row from the upper left: 5 is column 2, row 1, so
  // right and middle.
  const int column = anchor % 3, row = anchor / 3;  // left/centre/right, upper/middle/lower
  // With h 100, text height 40 and yMin -50, the top is 50 for upper, 20 for middle and -10 for
  // lower. Text taller than the rectangle is not cut here.
  float top = row == 0 ? yMin + h : row == 1 ? yMin + (h + preferredHeight_) / 2.0f : yMin + preferredHeight_;
  top = Snap(top);
  verts_.clear();
  characters_.clear();
  for (int li = 0; li < static_cast<int>(lines_.size()); ++li) {
    const Line& line = lines_[static_cast<size_t>(li)];
    float pen = column == 0 ? xMin : column == 1 ? xMin + (w - line.width) / 2.0f : xMin + w - line.width;
    pen = Snap(pen);
    const float baseline = top - static_cast<float>(line.ascent);
    for (int i = line.first; i < line.end; ++i) {
      const Item& it = items_[static_cast<size_t>(i)];
      if (it.glyph < 0) continue;
      const AtlasGlyph& g = atlas.glyph(it.glyph);
      // Read only now, after BuildItems has made its requests, so the coordinates match the atlas
      // as those requests left it.
      const Rect uv = atlas.UvRect(it.glyph);
      const float left = pen + static_cast<float>(g.metrics.bearingX);
      const float right = left + static_cast<float>(g.metrics.width);
      const float upper = baseline + static_cast<float>(g.metrics.bearingY);
      const float lower = upper - static_cast<float>(g.metrics.height);
      // Corners run clockwise from the upper left, with the greater v at the top.
      UIVertex v;
      v.color = it.color;
      v.position = {left, upper, 0.0f};
      v.uv0 = {uv.xMin(), uv.yMax()};
      verts_.push_back(v);
      v.position = {right, upper, 0.0f};
      v.uv0 = {uv.xMax(), uv.yMax()};
      verts_.push_back(v);
      v.position = {right, lower, 0.0f};
      v.uv0 = {uv.xMax(), uv.yMin()};
      verts_.push_back(v);
      v.position = {left, lower, 0.0f};
      v.uv0 = {uv.xMin(), uv.yMin()};
      verts_.push_back(v);
      // Added once per four vertices, which keeps character k at vertices 4k to 4k + 3.
      characters_.push_back({it.source, it.length, it.cp, it.color, it.size, it.style, li});
      pen += g.metrics.advance;
    }
    top -= static_cast<float>(line.lineHeight);
  }
}

int TextGenerator::CharacterAt(int sourceIndex) const {
  // The binary search works because Emit adds characters in text order. In "a\nb", offsets 0 and 2
  // give characters 0 and 1, and offset 1 gives -1.
  auto it = std::lower_bound(characters_.begin(), characters_.end(), sourceIndex,
                             [](const TextCharacter& c, int index) { return c.sourceIndex < index; });
  return it != characters_.end() && it->sourceIndex == sourceIndex ? static_cast<int>(it - characters_.begin()) : -1;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  if (!settings.font) {
    cached_ = false;
    verts_.clear();
    characters_.clear();
    lines_.clear();
    preferredWidth_ = preferredHeight_ = 0.0f;
    return false;
  }
  Font& font = *settings.font;
  const auto atlasWidth = [&] { return font.atlas().texture() ? font.atlas().texture()->width() : 0; };
  // Equal text is not enough: a cleared atlas has lost the glyphs, and a changed width makes the
  // stored texture coordinates wrong.
  if (cached_ && text == lastText_ && settings == lastSettings_ && font.atlas().clears() == lastClears_ &&
      atlasWidth() == lastAtlasWidth_)
    return true;

  TextGenerationSettings s = settings;
  // Written as a negation so that NaN falls back to 1 as well.
  if (!(s.scaleFactor > 0.0f) || !std::isfinite(s.scaleFactor)) s.scaleFactor = 1.0f;
  s.fontSize = std::max(s.fontSize, 1);
  invalidUtf8_ = false;
  if (s.richText)
    FindTags(text);
  else
    tags_.clear();
  const int clears = font.atlas().clears();
  BuildItems(text, s);
  // A full atlas was emptied part-way: the glyphs asked for before are gone.
  if (font.atlas().clears() != clears) BuildItems(text, s);
  BreakLines(s);
  Emit(s);

  cached_ = true;
  lastText_.assign(text);
  // Stored as passed in, not as corrected in s, because the next call compares its own uncorrected
  // settings. The atlas state is read after the passes, since they can change it.
  lastSettings_ = settings;
  lastClears_ = font.atlas().clears();
  lastAtlasWidth_ = atlasWidth();
  // Comes last, so that whatever the notification runs finds the buffers and the cache complete.
  font.FlushTextureRebuilt();
  return true;
}

}  // namespace engine
