/*
 * Expands composite format strings and turns numbers into text without consulting the locale.
 * TryFormatArgs scans the string once, copies literal text and hands each placeholder's argument
 * to Specified, which picks a formatter by the specifier's letter. The general forms pass through
 * Digits: to_chars produces scientific text, FromScientific splits it, and Layout writes it out in
 * fixed or exponent form. Fixed and percent forms use to_chars in fixed notation and then edit the
 * text. Errors in a format string travel back as values, and FormatArgs is where they get logged.
 */
#include "engine/io/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/io/Log.h"

namespace engine {
namespace {

// Decimal digits and exponent of a number: value = d1.d2d3... × 10^exp.
struct Digits {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  // Power of ten of the first digit: 1234.5 has digits "12345" and exp 3.
  int exp = 0;
};

// Reads the output of to_chars in scientific form ("-1.2345e-05").
Digits FromScientific(std::string_view s) {
  Digits d;
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < s.size() && s[i] != 'e'; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  if (i < s.size()) {
    ++i;
    int e = 0;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
    std::from_chars(s.data() + i + (s[i] == '+' ? 1 : 0), s.data() + s.size(), e);
    d.exp = e;
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Zero arrives as "0e+00" and loses its only digit above; Layout recognises it by the empty
  // digits.
  if (d.digits.empty()) d.exp = 0;
  return d;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// Lays digits out in the general form: fixed when -5 < exp < precision.
std::string Layout(const Digits& d, int precision) {
  if (d.digits.empty()) return "0";
  std::string out;
  if (d.negative) out.push_back('-');
  int n = static_cast<int>(d.digits.size());
  if (d.exp > -5 && d.exp < precision) {
    if (d.exp >= 0) {
      // Pads with zeros when the digits run out before the point: "12" with exp 3 gives "1200".
      for (int i = 0; i <= d.exp; ++i) out.push_back(i < n ? d.digits[i] : '0');
      if (n > d.exp + 1) {
        out.push_back('.');
        out.append(d.digits, d.exp + 1, std::string::npos);
      }
    } else {
      out.append("0.");
      // Digits "5" with exp -3 need two zeros after the point, giving "0.005".
      out.append(static_cast<std::size_t>(-d.exp - 1), '0');
      out.append(d.digits);
    }
    return out;
  }
  out.push_back(d.digits[0]);
  if (n > 1) {
    out.push_back('.');
    out.append(d.digits, 1, std::string::npos);
  }
  out.push_back('E');
  out.push_back(d.exp < 0 ? '-' : '+');
  int e = d.exp < 0 ? -d.exp : d.exp;
  // The exponent has at least two digits, as in "1E-05".
  if (e < 10) out.push_back('0');
  out.append(std::to_string(e));
  return out;
}

Digits Scientific(double v, int significant) {
  char buf[64];
  // to_chars counts the digits after the point, hence one fewer than the significant digits
  // wanted.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
  return FromScientific(std::string_view(buf, r.ptr - buf));
}

// Shortest round-trip digits of a float or double, capped at `maxDigits`.
template <class T>
std::string Shortest(T v, int maxDigits) {
  if (!std::isfinite(v)) return NonFinite(v);
  if (v == 0) return "0";
  char buf[64];
  // v must keep its own type here: the float 0.1 gives "1e-01", but widened to double it would
  // need many more digits to round-trip.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  Digits d = FromScientific(std::string_view(buf, r.ptr - buf));
  // Rounds again from the value itself, not from the shortest digits, which avoids rounding twice.
  // The float nearest 1/3 has the eight digits 33333334 and becomes "0.3333333".
  if (static_cast<int>(d.digits.size()) > maxDigits) d = Scientific(static_cast<double>(v), maxDigits);
  return Layout(d, maxDigits);
}

// Inserts "," every three digits of the integer part of a plain number text.
std::string Group(std::string s) {
  std::size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
  std::size_t end = s.find('.');
  if (end == std::string::npos) end = s.size();
  // Works from right to left, so the positions still to be visited do not shift: "1234567.89" gets
  // a comma at 4, then at 1, giving "1,234,567.89". The strict comparison keeps a comma from
  // landing before the first digit.
  for (std::size_t i = end; i > start + 3; i -= 3) s.insert(i - 3, 1, ',');
  return s;
}

std::string StripNegativeZero(std::string s) {
  // Drops the sign only if no other digit than 0 is present: "-0.00" becomes "0.00", while "-0.01"
  // stays.
  if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.,") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string Hex(std::uint64_t v, bool upper, int width) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
  std::string s(buf, r.ptr);
  if (upper)
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  // The width is a minimum; longer values are not cut.
  if (static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<std::size_t>(width - static_cast<int>(s.size())), '0');
  return s;
}

bool IsNumber(const FormatArg& a) {
  switch (a.kind()) {
    case FormatArg::Kind::Int:
    case FormatArg::Kind::UInt:
    case FormatArg::Kind::Float:
    case FormatArg::Kind::Double: return true;
    default: return false;
  }
}

bool IsIntegral(const FormatArg& a) { return a.kind() == FormatArg::Kind::Int || a.kind() == FormatArg::Kind::UInt; }

// Call it for numbers only, as Specified does after its IsNumber test. Integers beyond 2^53 may be
// rounded by the conversion.
double AsDouble(const FormatArg& a) {
  switch (a.kind()) {
    case FormatArg::Kind::Int: return static_cast<double>(a.asInt());
    case FormatArg::Kind::UInt: return static_cast<double>(a.asUInt());
    default: return a.asDouble();
  }
}

std::string Plain(const FormatArg& a) {
  switch (a.kind()) {
    case FormatArg::Kind::Int: return std::to_string(a.asInt());
    case FormatArg::Kind::UInt: return std::to_string(a.asUInt());
    // The float was widened for storage, so narrowing it restores the same value and gives a
    // float's shorter digits.
    case FormatArg::Kind::Float: return FormatFloat(static_cast<float>(a.asDouble()));
    case FormatArg::Kind::Double: return FormatDouble(a.asDouble());
    case FormatArg::Kind::Bool: return a.asBool() ? "True" : "False";
    case FormatArg::Kind::Char:
    case FormatArg::Kind::Text: return std::string(a.asText());
  }
  return {};
}

// Formats one argument with a format specifier; false for an unknown one.
bool Specified(const FormatArg& a, std::string_view specifier, std::string& out, std::string& error) {
  // Text, characters and bools take this path with any specifier, so even an unknown one is no
  // error for them.
  if (specifier.empty() || !IsNumber(a)) {
    out = Plain(a);
    return true;
  }
  char letter = specifier[0];
  int precision = -1;
  if (specifier.size() > 1) {
    int p = 0;
    auto r = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), p);
    // The digits must fill the rest of the specifier: "F2x" stops early and is refused, and so is
    // "F100".
    if (r.ec != std::errc() || r.ptr != specifier.data() + specifier.size() || p > 99) {
      error = "unknown format \"" + std::string(specifier) + "\"";
      return false;
    }
    precision = p;
  }
  double v = AsDouble(a);
  switch (letter) {
    case 'F':
    case 'f': out = FormatFixed(v, precision < 0 ? 2 : precision); return true;
    case 'N':
    case 'n':
      // An integer without decimals is grouped from its exact decimal text and skips the double.
      // By default 1234 gives "1,234", whereas 1234.0 gives "1,234.00".
      out = IsIntegral(a) && precision <= 0 ? Group(Plain(a)) : Group(FormatFixed(v, precision < 0 ? 2 : precision));
      return true;
    case 'P':
    case 'p': out = FormatPercent(v, precision < 0 ? 2 : precision); return true;
    case 'G':
    case 'g':
      if (precision <= 0)
        out = Plain(a);
      else
        out = std::isfinite(v) ? FormatGeneral(v, precision > 17 ? 17 : precision) : NonFinite(v);
      return true;
    case 'D':
    case 'd':
    case 'X':
    case 'x': {
      // D and X on a float or double leave the switch and end in the unknown format error.
      if (!IsIntegral(a)) break;
      bool hex = letter == 'X' || letter == 'x';
      int width = precision < 0 ? 0 : precision;
      if (hex) {
        // Negative integers print their 32-bit two's complement form.
        std::uint64_t bits = a.kind() == FormatArg::Kind::UInt         ? a.asUInt()
                             : a.asInt() < 0 && a.asInt() >= INT32_MIN ? static_cast<std::uint32_t>(a.asInt())
                                                                       : static_cast<std::uint64_t>(a.asInt());
        // With the 32-bit form, -1 prints as "FFFFFFFF"; values below INT32_MIN use all 64 bits.
        out = Hex(bits, letter == 'X', width);
        return true;
      }
      bool negative = a.kind() == FormatArg::Kind::Int && a.asInt() < 0;
      // Cuts the sign from the text because negating the lowest 64-bit integer would overflow.
      std::string digits = a.kind() == FormatArg::Kind::UInt ? std::to_string(a.asUInt())
                           : negative                        ? std::to_string(a.asInt()).substr(1)
                                                             : std::to_string(a.asInt());
      // Zeros go between the sign and the digits, so -5 with D3 gives "-005".
      if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width - static_cast<int>(digits.size())), '0');
      out = negative ? "-" + digits : digits;
      return true;
    }
    default: break;
  }
  error = "unknown format \"" + std::string(specifier) + "\"";
  return false;
}

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter
  // takes one column of padding.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

FormatResult TryFormatArgs(std::string_view format, std::span<const FormatArg> args) {
  FormatResult result;
  std::string& out = result.text;
  out.reserve(format.size() + 16);
  // Builds a fresh result, so text already expanded is not returned with the error. Positions are
  // byte offsets into the format string.
  auto fail = [&](std::size_t at, std::string why) {
    FormatResult bad;
    bad.error = std::move(why) + " at position " + std::to_string(at);
    return bad;
  };
  std::size_t i = 0;
  const std::size_t n = format.size();
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      return fail(i, "unmatched '}'");
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // Remembers the brace, since errors inside a placeholder are reported at its start, not where
    // scanning stopped.
    const std::size_t open = i++;
    // Index: digits right after the brace.
    if (i >= n || format[i] < '0' || format[i] > '9') return fail(open, "'{' without an argument index");
    std::size_t index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      // Checked after each digit, so a long run of digits cannot overflow the index.
      if (index > 1000000) return fail(open, "argument index too large");
      ++i;
    }
    while (i < n && format[i] == ' ') ++i;
    // Alignment: ",[-]digits".
    long width = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') return fail(open, "bad alignment");
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        width = width * 10 + (format[i] - '0');
        if (width > 1000000) return fail(open, "alignment too large");
        ++i;
      }
      if (left) width = -width;
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view specifier;
    if (i < n && format[i] == ':') {
      std::size_t start = ++i;
      while (i < n && format[i] != '}' && format[i] != '{') ++i;
      // Everything between the colon and the next brace belongs to the specifier, spaces included.
      specifier = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') return fail(open, "unclosed '{'");
    ++i;
    // Comes after the syntax checks, so a malformed placeholder is reported before a missing
    // argument.
    if (index >= args.size())
      return fail(open, "argument {" + std::to_string(index) + "} missing (" + std::to_string(args.size()) + " given)");
    std::string piece, error;
    if (!Specified(args[index], specifier, piece, error)) return fail(open, error);
    std::size_t len = CodePoints(piece);
    std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
    // A positive width pads on the left and a negative one on the right: "42" under "{0,5}" gets
    // three spaces before it. Longer text is kept whole.
    if (width > 0 && len < pad) out.append(pad - len, ' ');
    out.append(piece);
    if (width < 0 && len < pad) out.append(pad - len, ' ');
  }
  result.ok = true;
  return result;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  FormatResult r = TryFormatArgs(format, args);
  if (r.ok) return std::move(r.text);
  Log::Error("Bad format string \"" + std::string(format) + "\": " + r.error);
  return std::string(format);
}

// The cap also decides where exponent form starts: 1234567 prints in full, but 12345678 becomes
// "1.234568E+07".
std::string FormatFloat(float value) { return Shortest(value, 7); }
std::string FormatDouble(double value) { return Shortest(value, 15); }

std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return "0";
  if (precision < 1) precision = 1;
  if (precision > 17) precision = 17;
  return Layout(Scientific(value, precision), precision);
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (decimals < 0) decimals = 0;
  if (decimals > 99) decimals = 99;
  // The largest double has 309 digits before the point; with 99 decimals, a sign and the point
  // that makes 410 characters.
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return FormatDouble(value);
  // Rounding can leave a bare sign, as when -0.001 with two decimals becomes "-0.00".
  return StripNegativeZero(std::string(buf, r.ptr));
}

std::string FormatPercent(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value) + " %";
  if (decimals < 0) decimals = 0;
  // Two more decimals are requested below, and FormatFixed stops at 99.
  if (decimals > 97) decimals = 97;
  // Round the exact value at decimals + 2, then move the point two places:
  // no error from multiplying by 100 first.
  std::string s = FormatFixed(value, decimals + 2);
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.erase(0, 1);
  std::size_t dot = s.find('.');
  std::string digits = s.substr(0, dot) + s.substr(dot + 1);  // all digits, point gone
  // Moves the point two places right. For 12.3456 with one decimal, s is "12.346", digits is
  // "12346" and intLen is 4, so whole is "1234" and frac "6", giving "1,234.6 %".
  std::size_t intLen = dot + 2;
  std::string whole = digits.substr(0, intLen);
  std::string frac = digits.substr(intLen);
  std::size_t nz = whole.find_first_not_of('0');
  // Small values leave leading zeros: 0.0526 with no decimals goes from "0.05" to "005" to "5". If
  // nothing but zeros is left, one is kept.
  whole = nz == std::string::npos ? "0" : whole.substr(nz);
  std::string text = whole;
  if (!frac.empty()) text += "." + frac;
  text = Group(text);
  if (negative) text = StripNegativeZero("-" + text);
  return text + " %";
}

std::string ToHex(Color color) {
  // The conversion to Color32 supplies the channel bytes; alpha is not written.
  Color32 c = color;
  std::string s = "#";
  s += Hex(c.r, true, 2);
  s += Hex(c.g, true, 2);
  s += Hex(c.b, true, 2);
  return s;
}

}  // namespace engine
