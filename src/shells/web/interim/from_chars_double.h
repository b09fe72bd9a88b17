#pragma once
// Interim, while the core is built for the browser by this folder alone:
// Debian's emscripten ships a libc++ without from_chars for double. Reads the
// same texts through strtod (the core hands it plain "digits e exponent").

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  from_chars_result result{first + (end - text.c_str()), std::errc()};
  if (end == text.c_str()) {
    result.ec = std::errc::invalid_argument;
    return result;
  }
  if (errno == ERANGE)
    result.ec = std::errc::result_out_of_range;
  else
    value = read;
  return result;
}

}  // namespace std
