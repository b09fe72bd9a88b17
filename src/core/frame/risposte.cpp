#include "core/frame/risposte.h"

#include "core/frame/nearest_double.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace quorina {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Exponents are read up to this size: for any text shorter than a billion
// characters, a larger one already means infinity or 0.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// Beyond these decimal magnitudes (value = 0.D × 10^top) no double is near:
// the largest double is about 1.8e308, the smallest above zero about 4.9e-324.
constexpr std::int64_t kTopOverflow = 310;
constexpr std::int64_t kTopUnderflow = -330;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Value of a digit in the given radix (8, 10 or 16), or -1.
int DigitValue(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < radix ? value : -1;
}

std::string WithoutBlanks(std::string_view testo) {
  std::string s;
  s.reserve(testo.size());
  for (char c : testo) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  return s;
}

// The run of decimal digits starting at pos; pos moves past it.
std::string_view TakeDigits(std::string_view s, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < s.size() && IsDigit(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

// "&H..." or "&O...": the digits after the prefix, accumulated in a double.
double ReadPrefixed(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    const int d = DigitValue(c, radix);
    if (d < 0) break;
    value = value * radix + d;
  }
  return value;
}

// digits × 10^exponent, rounded to the nearest double. The digits are first
// stripped of zeros at both ends, so that the exponent handed on stays small
// whatever was typed.
double Decimal(std::string_view digits, std::int64_t exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
  digits = digits.substr(first, last + 1 - first);

  const std::int64_t top = static_cast<std::int64_t>(digits.size()) + exponent;
  if (top > kTopOverflow) return kInfinity;
  if (top < kTopUnderflow) return 0;

  return NearestDouble(digits, exponent);
}

double ReadNumber(std::string_view s) {
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return ReadPrefixed(s.substr(2), 16);
    if (s[1] == 'O' || s[1] == 'o') return ReadPrefixed(s.substr(2), 8);
    return 0;
  }

  std::size_t pos = 0;
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    negative = s[pos] == '-';
    ++pos;
  }
  const std::string_view whole = TakeDigits(s, pos);
  std::string_view fraction;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    fraction = TakeDigits(s, pos);
  }
  if (whole.empty() && fraction.empty()) return 0;

  std::int64_t exponent = 0;
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    std::size_t at = pos + 1;
    bool exponentNegative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
      exponentNegative = s[at] == '-';
      ++at;
    }
    // Without digits the letter is not part of the number.
    for (char c : TakeDigits(s, at)) exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
    if (exponentNegative) exponent = -exponent;
  }

  std::string digits(whole);
  digits += fraction;
  const double value = Decimal(digits, exponent - static_cast<std::int64_t>(fraction.size()));
  return negative ? -value : value;
}

}  // namespace

double LeggiNumero(std::string_view testo) { return ReadNumber(WithoutBlanks(testo)); }

double LeggiCifre(std::string_view testo) {
  std::string cifre;
  for (char c : testo) {
    if (IsDigit(c)) cifre.push_back(c);
  }
  return LeggiNumero(cifre);
}

bool ParolaUguale(std::string_view testo, std::string_view attesa) {
  const std::size_t first = testo.find_first_not_of(' ');
  if (first == std::string_view::npos) return attesa.empty();
  const std::size_t last = testo.find_last_not_of(' ');
  return testo.substr(first, last + 1 - first) == attesa;
}

char16_t SoloMaiuscole(char16_t codice) {
  return codice >= 97 && codice <= 122 ? static_cast<char16_t>(codice - 32) : codice;
}

}  // namespace quorina
