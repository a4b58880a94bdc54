/*
 * Checks UTF-8 decoding against well-formed and ill-formed byte strings, then encoding of single
 * code points into a string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace {

using namespace engine;

TEST(Utf8, DecodesAndReplacesIllFormedSequences) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> want;
    bool invalid;
  };
  // One replacement stands for each byte that cannot begin or continue a sequence: after E0 the
  // second byte must be at least A0, so E0 80 80 gives three. E2 82 is a proper beginning, so both
  // bytes share one.
  const Case cases[] = {
      {"a\u00E9\u20AC\U0001F600", {U'a', 0xE9, 0x20AC, 0x1F600}, false},
      {"\xC0\x80", {0xFFFD, 0xFFFD}, true},                          // overlong lead
      {"\xE0\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD}, true},              // overlong three-byte form
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}, true},              // a surrogate
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, true},  // past U+10FFFF
      {"\xE2\x82x", {0xFFFD, U'x'}, true},                           // cut short
      {"\x80z", {0xFFFD, U'z'}, true},                               // stray continuation
      {"\xF4\x8F\xBF\xBF", {0x10FFFF}, false},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    bool invalid = false;
    // DecodeUtf8 moves pos on itself, so it must consume at least one byte per call or this loop
    // would not end. The invalid flag stays set when good characters follow a bad one.
    for (size_t pos = 0; pos < c.bytes.size();) got.push_back(DecodeUtf8(c.bytes, pos, invalid));
    EXPECT_EQ(got, c.want) << c.bytes;
    EXPECT_EQ(invalid, c.invalid) << c.bytes;
  }
}

TEST(Utf8, EncodingRoundTrips) {
  std::string text;
  for (char32_t cp : {U'a', char32_t(0xE9), char32_t(0x20AC), char32_t(0x1F600)}) AppendUtf8(text, cp);
  EXPECT_EQ(text, "a\u00E9\u20AC\U0001F600");
  std::string bad;
  // A surrogate is no character of its own, so U+FFFD is written in its place.
  AppendUtf8(bad, 0xD800);
  EXPECT_EQ(bad, "\uFFFD");
}

}  // namespace
