// The text generator: the first byte picks rich text, wrapping, alignment and
// style, the second the rect's width; the rest is the text. Quads and counted
// characters must stay one to one, in source order, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  if (size < 2) return 0;
  static const auto font = std::make_shared<engine::FixedTestFont>("Fuzz", 64, 128);
  engine::TextGenerationSettings s;
  s.font = font;
  s.richText = (data[0] & 1) != 0;
  s.wrap = (data[0] & 2) != 0;
  s.textAnchor = static_cast<engine::TextAnchor>((data[0] >> 2) % 9);
  s.fontStyle = static_cast<engine::FontStyle>(data[0] >> 6);
  s.generationExtents = {static_cast<float>(data[1]), 40.0f};
  const std::string_view text = fuzz::AsText(data + 2, size - 2);
  engine::TextGenerator g;
  if (!g.Populate(text, s)) std::abort();
  const auto& chars = g.characters();
  if (g.verts().size() != 4 * chars.size()) std::abort();
  for (size_t k = 0; k < chars.size(); ++k) {
    const auto& c = chars[k];
    if (c.sourceLength < 1 || static_cast<size_t>(c.sourceIndex) + static_cast<size_t>(c.sourceLength) > text.size())
      std::abort();
    if (k > 0 && c.sourceIndex < chars[k - 1].sourceIndex + chars[k - 1].sourceLength) std::abort();
    if (g.CharacterAt(c.sourceIndex) != static_cast<int>(k)) std::abort();
  }
  return 0;
}
