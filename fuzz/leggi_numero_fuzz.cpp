// LeggiNumero on any bytes: never crashes, never gives NaN, ignores blanks,
// and agrees with the C library on texts simple enough for it to read alike.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/frame/risposte.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

std::size_t CountWhile(std::string_view s, std::size_t pos, bool (*accept)(char)) {
  std::size_t n = 0;
  while (pos + n < s.size() && accept(s[pos + n])) ++n;
  return n;
}

void Fail(std::string_view text, double got, double expected) {
  std::fprintf(stderr, "LeggiNumero(\"%.*s\") = %.17g, expected %.17g\n", static_cast<int>(text.size()),
               text.data(), got, expected);
  std::abort();
}

// A whole text of the shape [+-]d{0,20}(.d{0,20})?([EeDd][+-]?d{1,4})? with a
// digit in the mantissa, read by strtod once "D" is turned into "e". The fuzzer
// never changes the locale, so strtod reads with the "C" decimal point.
bool ReferenceDecimal(std::string_view s, double& value) {
  std::size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  const std::size_t whole = CountWhile(s, pos, IsDigit);
  if (whole > 20) return false;
  pos += whole;
  std::size_t fraction = 0;
  if (pos < s.size() && s[pos] == '.') {
    fraction = CountWhile(s, pos + 1, IsDigit);
    if (fraction > 20) return false;
    pos += 1 + fraction;
  }
  if (whole + fraction == 0) return false;
  std::string text(s.substr(0, pos));
  if (pos < s.size()) {
    if (s[pos] != 'E' && s[pos] != 'e' && s[pos] != 'D' && s[pos] != 'd') return false;
    text += 'e';
    ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) text += s[pos++];
    const std::size_t exponent = CountWhile(s, pos, IsDigit);
    if (exponent == 0 || exponent > 4 || pos + exponent != s.size()) return false;
    text += s.substr(pos);
  }
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

// "&H" with 1 to 13 hexadecimal digits or "&O" with 1 to 17 octal digits: exact.
bool ReferencePrefixed(std::string_view s, double& value) {
  if (s.size() < 3 || s[0] != '&') return false;
  const bool hex = s[1] == 'H' || s[1] == 'h';
  const bool octal = s[1] == 'O' || s[1] == 'o';
  if (!hex && !octal) return false;
  const std::size_t digits = CountWhile(s, 2, hex ? IsHexDigit : IsOctalDigit);
  if (digits == 0 || digits != s.size() - 2 || digits > (hex ? 13u : 17u)) return false;
  value = static_cast<double>(std::strtoull(std::string(s.substr(2)).c_str(), nullptr, hex ? 16 : 8));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = quorina::LeggiNumero(text);
  if (std::isnan(value)) Fail(text, value, 0);

  // Blanks, tabs and line feeds count for nothing, wherever they stand.
  std::string spaced(text.substr(0, size / 2));
  spaced += " \t\n";
  spaced += text.substr(size / 2);
  if (quorina::LeggiNumero(spaced) != value) Fail(spaced, quorina::LeggiNumero(spaced), value);

  double expected = 0;
  if (ReferenceDecimal(text, expected) || ReferencePrefixed(text, expected)) {
    if (value != expected) Fail(text, value, expected);
  }
  return 0;
}
