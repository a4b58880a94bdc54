// The composite format helper: the input is the format string, filled with
// one argument of every kind.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/io/Format.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  const std::array<engine::FormatArg, 8> args{
      engine::FormatArg(-12345), engine::FormatArg(18446744073709551615ull),
      engine::FormatArg(0.1f),   engine::FormatArg(-1.5e300),
      engine::FormatArg(true),   engine::FormatArg('x'),
      engine::FormatArg("text"), engine::FormatArg(static_cast<std::int64_t>(INT64_MIN))};
  (void)engine::TryFormatArgs(fuzz::AsText(data, size), args);
  (void)engine::FormatArgs(fuzz::AsText(data, size), args);
  return 0;
}
