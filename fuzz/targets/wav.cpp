// A sound file: the WAV header and then its samples.
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  // A JSON document is the synthesised kind of clip.
  std::string_view text = fuzz::AsText(data, size);
  bool json =
      text.find_first_not_of(" \t\r\n") != std::string_view::npos && text[text.find_first_not_of(" \t\r\n")] == '{';
  fuzz::WriteFile(json ? "Fuzz/Sound.json" : "Fuzz/Sound.wav", text);
  if (auto clip = engine::AudioClip::Load("Fuzz/Sound")) (void)clip->samples();
  return 0;
}
