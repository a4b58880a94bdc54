/*
 * Lays out text in which tokens such as [4] are drawn as icons from an atlas. BuildLayout swaps
 * each token for two X placeholders, and the preferred sizes and the mesh all use that same
 * string, so layout and drawing agree. OnPopulateMesh then finds which generated characters the
 * placeholders became and lets EmitIcon put one quad in place of their two. The icon table is read
 * on first need and shared by all instances; tokens hold pointers into it.
 */
#include "interface/text/EmojiText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::UIVertex;
using engine::Vector2;

// U+00A0 in UTF-8, two bytes long, so an offset in the layout can run ahead of the one in the
// source.
const std::string EmojiText::Non_breaking_space = "\xC2\xA0";

namespace {
using Table = std::map<std::string, EmojiText::EmojiInfo, std::less<>>;
// Allocated once and not freed, so no static destructor can run after it is gone. An empty
// optional means not loaded yet, which an empty table does not.
std::optional<Table>& m_EmojiIndexDict() {
  static auto& table = *new std::optional<Table>();
  return table;
}

// A field as a number from 0 to 1, with a point as the decimal separator
// whatever the locale; trailing white space (a carriage return) is allowed.
std::optional<float> UnitNumber(std::string_view field) {
  while (!field.empty() && (field.back() == '\r' || field.back() == ' ' || field.back() == '\t'))
    field.remove_suffix(1);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The number must fill the whole field: "0.5x" and an empty field are refused.
  if (ec != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
  // Written as a negation so that NaN, which from_chars can parse, is refused too.
  if (!(value >= 0.0f && value <= 1.0f)) return std::nullopt;
  return value;
}
}  // namespace

EmojiText::EmojiText() = default;
EmojiText::~EmojiText() = default;

Table EmojiText::ParseEmojiTable(std::string_view text, std::string_view source) {
  Table table;
  int number = -1;
  // The last line ends at text.size(), which puts start one past it and stops the loop. A final
  // newline yields one more, empty line, skipped below.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (++number == 0) continue;  // the header
    std::string_view trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ')) trimmed.remove_suffix(1);
    // The trimming serves only this blank test. The fields are cut from the whole line, and
    // UnitNumber drops a carriage return left on a number.
    if (trimmed.empty()) continue;
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
      const size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    const std::string where = std::string(source) + " line " + std::to_string(number + 1);
    if (fields.size() < 6) {
      engine::Log::Error(where + ": fewer than six fields; skipped");
      continue;
    }
    const auto x = UnitNumber(fields[3]), y = UnitNumber(fields[4]), size = UnitNumber(fields[5]);
    if (!x || !y || !size) {
      engine::Log::Error(where + ": x, y and size must be numbers from 0 to 1; skipped");
      continue;
    }
    // Looked up by the token with its brackets, so the column must hold "[4]", not "4".
    const std::string key(fields[1]);
    if (table.contains(key)) {
      engine::Log::Error(where + ": repeated key \"" + key + "\"; the first line is kept");
      continue;
    }
    table.emplace(key, EmojiInfo{*x, *y, *size});
  }
  return table;
}

const Table& EmojiText::EmojiTable() {
  auto& table = m_EmojiIndexDict();
  if (!table) {
    const auto text = engine::Resources::LoadText("emoji");
    if (!text) {
      engine::Log::Warning("emoji: no icon table; texts show no icons");
      // An empty table counts as loaded, so the warning comes once and not on each mesh.
      table.emplace();
    } else {
      table = ParseEmojiTable(*text, "emoji");
    }
  }
  return *table;
}

namespace {

// The first token at or after `from`: "[", decimal digits, "]". Its start, with
// `end` just past it; npos when there is none.
size_t FindToken(const std::string& text, size_t from, size_t& end) {
  // A failed bracket moves the search only to the next one: in "[[4]" the first is passed over and
  // the token starts at 1, with end at 4.
  for (size_t i = text.find('[', from); i != std::string::npos; i = text.find('[', i + 1)) {
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j > i + 1 && j < text.size() && text[j] == ']') {
      end = j + 1;
      return i;
    }
  }
  return std::string::npos;
}

}  // namespace

std::string EmojiText::BuildLayout(std::vector<Token>* tokens) const {
  const std::string& source = text();
  std::string layout;
  layout.reserve(source.size() + 8);
  const Table* table = tokens ? &EmojiTable() : nullptr;
  auto copy = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (source[i] == ' ')
        layout += Non_breaking_space;
      else
        layout += source[i];
    }
  };
  size_t done = 0;
  size_t end = 0;
  for (size_t at = FindToken(source, 0, end); at != std::string::npos; at = FindToken(source, done, end)) {
    copy(done, at);
    if (tokens) {
      // Every token takes two places, known or not; only known keys draw.
      const auto found = table->find(source.substr(at, end - at));
      // The offset is taken before the placeholders are added: in "a b[4]" the token starts at 3,
      // but at 4 in the layout because the space became two bytes.
      if (found != table->end()) tokens->push_back({static_cast<int>(layout.size()), &found->second});
    }
    layout += "XX";
    done = end;
  }
  copy(done, source.size());
  return layout;
}

std::string EmojiText::LayoutText() const { return BuildLayout(nullptr); }

float EmojiText::preferredWidth() const {
  if (!usedFont()) return 0.0f;
  // Measured without wrapping; dividing by scaleFactor below turns the generator's pixels back
  // into layout units.
  const engine::TextGenerationSettings s = Settings({}, false);
  if (!widthSizing_.Populate(LayoutText(), s)) return 0.0f;
  return widthSizing_.preferredWidth() / s.scaleFactor;
}

float EmojiText::preferredHeight() const {
  if (!usedFont()) return 0.0f;
  const bool wrap = horizontalOverflow() == engine::HorizontalWrapMode::Wrap;
  float width = 0.0f;
  if (wrap) {
    const engine::RectTransform* r = layoutWidth() >= 0.0f ? nullptr : rectTransform();
    width = r ? r->rect().width : layoutWidth();
  }
  const engine::TextGenerationSettings s = Settings({width, 0.0f}, wrap);
  if (!heightSizing_.Populate(LayoutText(), s)) return 0.0f;
  return heightSizing_.preferredHeight() / s.scaleFactor;
}

void EmojiText::EmitIcon(const UIVertex* quad, const EmojiInfo& info, float unit, Vector2 offset,
                         std::vector<UIVertex>& out) {
  // quad: the first placeholder's top-left, top-right, bottom-right, bottom-left.
  const float w = quad[1].position.x - quad[0].position.x;
  const float hgt = quad[1].position.y - quad[2].position.y;
  // The side is two placeholders' width times the scale. With s 20 and hgt 14, d is 3: the top
  // rises 3 and the bottom drops 3, so the height is 20 too.
  const float s = w * 2.0f * ICON_SCALE_OF_DOUBLE_SYMBOLE;
  const float d = (s - hgt) / 2.0f;
  const float u = s * 0.3f;
  // Pulls the atlas corners in by 1/64 of the icon's size, which keeps sampling off the cell's
  // edge.
  const float e = info.size / 64.0f;
  // An s-by-s square u right of the glyph's left edge, centred on it vertically.
  const Vector2 move[4] = {{u, d}, {s + u - w, d}, {s + u - w, -d}, {u, -d}};
  const Vector2 atlas[4] = {{info.x + e, info.y + info.size - e},
                            {info.x + info.size - e, info.y + info.size - e},
                            {info.x + info.size - e, info.y + e},
                            {info.x + e, info.y + e}};
  for (int c = 0; c < 4; ++c) {
    UIVertex v = quad[c];
    v.position.x = (v.position.x + move[c].x) * unit + offset.x;
    v.position.y = (v.position.y + move[c].y) * unit + offset.y;
    v.uv1 = atlas[c];
    m_TempVerts[static_cast<size_t>(c)] = v;
  }
  out.insert(out.end(), m_TempVerts.begin(), m_TempVerts.end());
}

void EmojiText::OnPopulateMesh(std::vector<UIVertex>& out) {
  const engine::RectTransform* r = rectTransform();
  if (!r || !usedFont()) return;
  tokens_.clear();
  layout_ = BuildLayout(supportRichText() ? &tokens_ : nullptr);
  const engine::TextGenerationSettings s =
      Settings(r->rect().size(), horizontalOverflow() == engine::HorizontalWrapMode::Wrap);
  // A grown atlas is reported after this call; the result here is current.
  if (!generator_.Populate(layout_, s)) return;
  const auto& verts = generator_.verts();
  if (verts.empty()) return;
  const float unit = 1.0f / s.scaleFactor;

  // Pixel snapping: the first vertex on the canvas's pixel grid moves all.
  Vector2 offset;
  if (const engine::Canvas* c = canvas(); c && c->pixelPerfect()) {
    const Vector2 first{verts[0].position.x * unit, verts[0].position.y * unit};
    offset = c->PixelAdjustPoint(first, *transform()) - first;
  }

  // The counted character each known token's first "X" became.
  std::vector<const EmojiInfo*> iconAt(static_cast<size_t>(generator_.characterCount()), nullptr);
  for (const Token& t : tokens_) {
    // Layout offsets count bytes while vertices go by generated character, so the offset is
    // translated first; a negative result is treated as no character.
    const int k = generator_.CharacterAt(t.layoutOffset);
    // Both placeholders must be quads of their own (not swallowed by a tag).
    if (k >= 0 && k + 1 < generator_.characterCount() && generator_.CharacterAt(t.layoutOffset + 1) == k + 1)
      iconAt[static_cast<size_t>(k)] = t.info;
  }

  out.reserve(out.size() + verts.size());
  for (size_t i = 0; i < verts.size();) {
    const size_t k = i / 4;
    // Four vertices make a character, so an icon at character 2 takes vertices 8 to 15, both
    // placeholders, and the loop goes on at 16. The last test keeps that second quad inside verts.
    if (i % 4 == 0 && k < iconAt.size() && iconAt[k] && i + 8 <= verts.size()) {
      EmitIcon(&verts[i], *iconAt[k], unit, offset, out);
      i += 8;
      continue;
    }
    UIVertex v = verts[i];
    v.position.x = v.position.x * unit + offset.x;
    v.position.y = v.position.y * unit + offset.y;
    m_TempVerts[i % 4] = v;
    if (i % 4 == 3) out.insert(out.end(), m_TempVerts.begin(), m_TempVerts.end());
    ++i;
  }
}

void RegisterEmojiTextTypes() {
  ARENA_REGISTER_TYPE(EmojiText, engine::Text::DescribeFields(b));
  // After a reset the next EmojiTable call reads the table again; pointers held in earlier tokens
  // are no longer valid then.
  engine::RegisterReset([] { m_EmojiIndexDict().reset(); });
}
