// The localisation table, then the text service over it: the first term is
// rendered with the next terms as its arguments, in every language.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "fuzz/FuzzSupport.h"
#include "run_model/text/TextService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  std::string_view text = fuzz::AsText(data, size);
  engine::Localization::LoadText(text, "Fuzz/Texts.tsv");
  // Term keys: the first cell of each line after the header, at most eight.
  std::vector<std::string> keys;
  std::size_t at = text.find('\n');
  while (at != std::string_view::npos && keys.size() < 8) {
    std::size_t end = text.find('\n', at + 1);
    std::string_view line = text.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
    keys.emplace_back(line.substr(0, line.find('\t')));
    at = end;
  }
  if (keys.empty()) return 0;
  std::vector<std::string> args(keys.begin() + 1, keys.end());
  for (const std::string& language : std::vector<std::string>(engine::Localization::Languages())) {
    engine::Localization::SetCurrentLanguage(language);
    (void)TextService::GetText(keys[0], args, Sign::POSITIVE, true);
    (void)TextService::GetText(keys[0], args, Sign::FROM_VALUE, false);
  }
  return 0;
}
