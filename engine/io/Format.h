#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// One argument of a composite format. Holds a view of text arguments, so it
// lives only for the duration of the formatting call.
class FormatArg {
 public:
  enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };

  template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
  FormatArg(T v) : kind_(Kind::Int), i_(v) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T v) : kind_(Kind::UInt), u_(v) {}
  FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(char c) : kind_(Kind::Char), c_(c) {}
  FormatArg(const char* s) : kind_(Kind::Text), text_(s ? std::string_view(s) : std::string_view()) {}
  FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}
  FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}

  Kind kind() const { return kind_; }
  std::int64_t asInt() const { return i_; }
  std::uint64_t asUInt() const { return u_; }
  double asDouble() const { return d_; }
  bool asBool() const { return b_; }
  std::string_view asText() const { return kind_ == Kind::Char ? std::string_view(&c_, 1) : text_; }

 private:
  Kind kind_;
  std::int64_t i_ = 0;
  std::uint64_t u_ = 0;
  double d_ = 0.0;
  bool b_ = false;
  std::string_view text_;
  char c_ = 0;
};

// Outcome of a composite format: the text, or why the format string is bad.
struct FormatResult {
  bool ok = false;
  std::string text;   // the formatted text when ok
  std::string error;  // what is wrong with the format string when not ok
  explicit operator bool() const { return ok; }
};

// Composite formatting in the invariant culture, whatever the process locale:
// "{0}", "{1}" ... with optional alignment and format ("{0,5}", "{0:F2}",
// "{1:P0}"); "{{" and "}}" stand for braces. Numbers without a format print
// as FormatFloat / FormatDouble / decimal; bools as "True" / "False". Formats:
// F<n> fixed, N<n> fixed with thousands separators, P<n> percent, D<n>
// zero-padded integer, X<n>/x<n> hexadecimal, G<n> general; text ignores the
// format. A stray brace, a missing argument or an unknown format is a failure
// the caller can see (nothing throws).
FormatResult TryFormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
FormatResult TryFormat(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return TryFormatArgs(format, list);
}

// As TryFormat; a bad format string is logged as an error naming it, and the
// format string itself is returned unchanged.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(format, list);
}

// A float as the game prints it by default: the shortest text that reads back
// as the same float, at most 7 significant digits ("0.1", "16.5", "1E-05",
// "0.3333333", "1E+07").
std::string FormatFloat(float value);
// A double likewise with at most 15 significant digits.
std::string FormatDouble(double value);
// General form with `precision` significant digits (1 ... 17), trailing zeros
// dropped; exponent form below 1e-5 and from 10^precision up.
std::string FormatGeneral(double value, int precision);
// Fixed-point with `decimals` decimals, rounded halves to even on the exact
// binary value ("F2"); a result of all zeros carries no minus sign.
std::string FormatFixed(double value, int decimals);
// Percent: value × 100 with `decimals` decimals, thousands separators, then
// " %" (0.5 -> "50 %", 0.0526 -> "5 %").
std::string FormatPercent(double value, int decimals = 0);
// "#RRGGBB" in upper case, from the colour's bytes.
std::string ToHex(Color color);

}  // namespace engine
