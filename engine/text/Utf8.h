#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point starting at byte `pos` of `text` and moves `pos`
// past it. An ill-formed sequence (stray continuation byte, overlong form,
// surrogate, beyond U+10FFFF, cut short) gives U+FFFD, sets `invalid`, and
// moves past its longest well-formed prefix (at least one byte), so one bad
// byte costs one replacement character.
char32_t DecodeUtf8(std::string_view text, size_t& pos, bool& invalid);

// Appends the UTF-8 form of a code point (U+FFFD for one that has none).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine
