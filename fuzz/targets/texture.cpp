// A texture's size from its file: a PNG header when the input starts with
// PNG's signature, an SVG document otherwise.
#include <cstddef>
#include <cstdint>

#include "engine/render/Texture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  std::string_view text = fuzz::AsText(data, size);
  bool png = text.substr(0, 4) == "\x89PNG";
  fuzz::WriteFile(png ? "Fuzz/Texture.png" : "Fuzz/Texture.svg", text);
  (void)engine::Texture::Load("Fuzz/Texture");
  return 0;
}
