/*
 * Pins down the exact text that numbers, placeholders and colours turn into, since a changed digit
 * or space would show in the game. FormatFloat and FormatDouble cover bare numbers, while Format
 * puts arguments into numbered placeholders with optional width and number format. A bad format
 * string takes one of two paths: TryFormat hands back the reason in its result, and Format logs an
 * error and returns the string as it was given.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"

using namespace engine;

TEST(FormatFloat, ShortestTextUpToSevenDigits) {
  // clang-format off
  struct Case { float in; const char* out; };
  // The exponent form takes over at 1e7 and below 0.0001: 1234567 stays plain while 1e7 becomes
  // 1E+07, and 0.0001 stays plain while 1e-5 becomes 1E-05. Negative zero loses its sign.
  for (Case c : {Case{0.1f, "0.1"}, {16.5f, "16.5"}, {1.5f, "1.5"}, {1e-5f, "1E-05"}, {0.0001f, "0.0001"},
                 {1.0f / 3.0f, "0.3333333"}, {2.0f / 3.0f, "0.6666667"}, {100.0f, "100"}, {-60.0f, "-60"},
                 {1234567.0f, "1234567"}, {1e7f, "1E+07"}, {12345678.0f, "1.234568E+07"}, {0.0f, "0"},
                 {-0.0f, "0"}, {3.4028235e38f, "3.402823E+38"}, {1.17549435e-38f, "1.175494E-38"},
                 {0.1f + 0.2f, "0.3"}, {-2.5e-7f, "-2.5E-07"}, {0.15f, "0.15"}, {123.456f, "123.456"},
                 {999999.94f, "999999.9"}, {0.99999994f, "0.9999999"}, {16777216.0f, "1.677722E+07"}}) {
    // clang-format on
    EXPECT_EQ(FormatFloat(c.in), c.out) << c.out;
  }
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(FormatFloat, DoublesUpToFifteenDigits) {
  EXPECT_EQ(FormatDouble(0.42), "0.42");
  EXPECT_EQ(FormatDouble(Mathf::Round2(0.125)), "0.12");
  EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.3");  // 0.30000000000000004 beyond 15 digits
  EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatDouble(1e15), "1E+15");
  EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
  // A float widened to double shows its binary value, as the platform would.
  EXPECT_EQ(FormatDouble(static_cast<double>(0.1f)), "0.100000001490116");
}

TEST(Format, PlaceholdersInvariantWhateverTheLocale) {
  // A comma-decimal locale (where the machine has one) must not leak into the game's texts.
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The text behind setlocale's pointer may change with the next setlocale call, so the name is
  // copied before the loop switches locales.
  std::string saved = old ? old : "C";
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
    // setlocale returns null for a locale the machine lacks; "C" exists everywhere, so the checks
    // run at least once.
    if (!std::setlocale(LC_ALL, name)) continue;
    EXPECT_EQ(Format("{0} of {1}", 1.5f, 3), "1.5 of 3") << name;
    // P multiplies by 100 first: 1234.5 becomes 123450, then gets its group comma and the space
    // before the sign.
    EXPECT_EQ(Format("{0:F2}|{0:P0}", 1234.5), "1234.50|123,450 %") << name;
  }
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());

  EXPECT_EQ(Format("{1}{0}{1}", "a", 'b'), "bab");
  EXPECT_EQ(Format("X{0}", 1.5), "X1.5");
  EXPECT_EQ(Format("{0}|{1}|{2}", true, false, -7L), "True|False|-7");
  EXPECT_EQ(Format("{0}", std::string("text")), "text");
  // Doubled braces stand for literal ones: "{{{0}}}" reads as an opening brace, the placeholder
  // and a closing brace.
  EXPECT_EQ(Format("{{{0}}} {{}}", 5), "{5} {}");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Format("<color=#28D121>{0}</color>", "+3"), "<color=#28D121>+3</color>");
  EXPECT_EQ(Format("{0}s", Mathf::Round2(static_cast<double>(1.0f / 3.0f))), "0.33s");
  EXPECT_EQ(Format("{0,4}|{0,-4}|", 7), "   7|7   |");
  EXPECT_EQ(Format("{0,3}", "é"), "  é");  // width counts characters, not bytes
}

TEST(Format, NumberFormats) {
  // clang-format off
  struct Case { const char* format; double value; const char* out; };
  // Halves go to even, so 0.125 gives 0.12 and 2.5 gives 2, while 1.005 is stored slightly below
  // the half and gives 1.00. A negative value that rounds to zero drops its sign, as -0.04 does.
  for (Case c : {Case{"{0:F2}", 1.005, "1.00"}, {"{0:F2}", 0.125, "0.12"}, {"{0:F0}", 2.5, "2"},
                 {"{0:F1}", -0.04, "0.0"}, {"{0:F}", 3, "3.00"}, {"{0:P0}", 0.5, "50 %"},
                 {"{0:P0}", 1.0, "100 %"}, {"{0:P0}", 1.0 / 19.0, "5 %"}, {"{0:P1}", 0.12345, "12.3 %"},
                 {"{0:P0}", 12.344, "1,234 %"}, {"{0:P0}", -0.25, "-25 %"}, {"{0:P}", 0.5, "50.00 %"},
                 {"{0:N2}", 1234567.891, "1,234,567.89"}, {"{0:G3}", 1234.5, "1.23E+03"},
                 // clang-format on
                 {"{0:G}", 0.25, "0.25"}}) {
    EXPECT_EQ(Format(c.format, c.value), c.out) << c.format << " " << c.value;
  }
  EXPECT_EQ(Format("{0:P0}", 18.0f / 19.0f), "95 %");
  EXPECT_EQ(Format("{0:D3}", 7), "007");
  // The width of D counts digits alone; the minus sign comes on top.
  EXPECT_EQ(Format("{0:D3}", -7), "-007");
  EXPECT_EQ(Format("{0:X}", 255), "FF");
  EXPECT_EQ(Format("{0:x4}", 255), "00ff");
  // A negative int prints its 32-bit two's complement pattern, hence eight digits.
  EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");
  EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
  EXPECT_EQ(Format("{0:F2}", "text ignores formats"), "text ignores formats");
  EXPECT_EQ(FormatPercent(0.15f), "15 %");
}

TEST(Format, BadFormatStringsFailVisiblyWithoutThrowing) {
  // clang-format off
  struct Case { const char* format; const char* why; };
  for (Case c : {Case{"{0", "unclosed"}, {"oops }", "unmatched '}'"}, {"{x}", "without an argument index"},
                 {"{1}", "missing"}, {"{}", "without an argument index"}, {"{0:Q}", "unknown format"},
                 {"{0,}", "bad alignment"}, {"{0:F2x}", "unknown format"}, {"a{0}{", "without an argument index"}}) {
    // clang-format on
    FormatResult r = TryFormat(c.format, 1.5f);
    EXPECT_FALSE(r) << c.format;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << c.format << " -> " << r.error;
  }
  FormatResult good = TryFormat("{0}!", 2);
  ASSERT_TRUE(good);
  EXPECT_EQ(good.text, "2!");

  // Starting the capture here keeps the TryFormat calls above out of the count, so the single line
  // belongs to Format.
  LogCapture log;
  EXPECT_EQ(Format("Wave {0", 3), "Wave {0");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("\"Wave {0\""), std::string::npos);
}

TEST(Format, HexColours) {
  EXPECT_EQ(ToHex(Color{0.827451f, 0.815686f, 0.67451f, 1.0f}), "#D3D0AC");
  EXPECT_EQ(ToHex(Color32{40, 209, 33, 255}), "#28D121");
  EXPECT_EQ(ToHex(Color::white()), "#FFFFFF");
  // Channels are clamped to 0 and 1 before scaling: -1 gives 00, 2 gives FF, and 0.5 gives 127.5,
  // rounded to 128 or 80 in hex. Alpha is left out of the text.
  EXPECT_EQ(ToHex(Color{-1.0f, 2.0f, 0.5f, 0.0f}), "#00FF80");
}
