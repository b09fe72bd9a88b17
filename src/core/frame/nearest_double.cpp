#include "core/frame/nearest_double.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

// libc++ before 17 (emscripten's among them) has from_chars for integers only
// and leaves the feature macro undefined.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define QUORINA_FROM_CHARS_DOUBLE 1
#else
#define QUORINA_FROM_CHARS_DOUBLE 0
#endif

namespace quorina {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// "<digits>e<exponent>": no sign, point, blank, hex prefix or word such as
// "inf" can be in it, so strtod reads it exactly as from_chars would, and its
// locale (which only changes the decimal point) has nothing to act on.
std::string ScientificText(std::string_view digits, std::int64_t exponent) {
  std::string text(digits);
  text += 'e';
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, exponent);
  text.append(buffer, written.ptr);
  return text;
}

}  // namespace

double NearestDoubleByStrtod(std::string_view digits, std::int64_t exponent) {
  const std::string text = ScientificText(digits, exponent);
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  // On overflow strtod gives HUGE_VAL; on underflow the nearest value, 0 or
  // a subnormal, which is what is wanted.
  if (errno == ERANGE && std::isinf(value)) return kInfinity;
  return value;
}

#if QUORINA_FROM_CHARS_DOUBLE

double NearestDouble(std::string_view digits, std::int64_t exponent) {
  const std::string text = ScientificText(digits, exponent);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  // Out of range only at the very edges: too large or too close to zero.
  if (error == std::errc::result_out_of_range) {
    return static_cast<std::int64_t>(digits.size()) + exponent > 0 ? kInfinity : 0;
  }
  return value;
}

bool NearestDoubleByFromChars() { return true; }

#else

double NearestDouble(std::string_view digits, std::int64_t exponent) {
  return NearestDoubleByStrtod(digits, exponent);
}

bool NearestDoubleByFromChars() { return false; }

#endif

}  // namespace quorina
