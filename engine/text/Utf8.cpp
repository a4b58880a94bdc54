/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 needs pos below text.size(), as it
 * reads the lead byte at once; it sets invalid but does not clear it, so one flag can cover a
 * whole string if the caller clears it first.
 */
#include "engine/text/Utf8.h"

namespace engine {

char32_t DecodeUtf8(std::string_view text, size_t& pos, bool& invalid) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t cp = 0;
  char32_t min = 0;
  // C0 and C1 could only begin overlong forms, and F5 and above would exceed U+10FFFF, so neither
  // counts as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    ++pos;
    invalid = true;
    return kReplacementCharacter;
  }
  size_t i = pos + 1;
  for (int k = 1; k < length; ++k, ++i) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
      // The offending byte is not consumed: E2 82 41 gives one replacement, then the letter A.
      pos = i;
      invalid = true;
      return kReplacementCharacter;
    }
    cp = (cp << 6) | (byte(i) & 0x3F);
    // Reject overlong forms, surrogates and values past U+10FFFF as soon as
    // the second byte shows them, so the bytes after start afresh.
    if (k == 1) {
      // lowest and highest bound what the remaining bytes can still make: ED A0 gives cp 0x360, so
      // 0xD800 to 0xD83F, all surrogates, and is refused before a third byte is read.
      const char32_t lowest = cp << (6 * (length - 2));
      const char32_t highest = lowest | ((1u << (6 * (length - 2))) - 1);
      if (highest < min || (lowest >= 0xD800 && highest <= 0xDFFF) || lowest > 0x10FFFF) {
        pos = i;
        invalid = true;
        return kReplacementCharacter;
      }
    }
  }
  pos = i;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace engine
