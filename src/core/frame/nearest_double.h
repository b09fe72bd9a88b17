#pragma once
// The last step of reading a typed decimal number: a significand of decimal
// digits and a power of ten, rounded to the nearest double.

#include <cstdint>
#include <string_view>

namespace quorina {

// The double nearest to digits × 10^exponent (ties to even); infinity above
// the largest double, 0 where even the smallest is farther. digits holds
// decimal digits only, at least one, of any length; the caller keeps their
// length plus the exponent within a few hundred of 0 (beyond that the answer
// is already known: infinity or 0).
double NearestDouble(std::string_view digits, std::int64_t exponent);

// The same through the C library's strtod. NearestDouble uses it where the
// standard library cannot read a double with std::from_chars (the libc++ of
// WebAssembly builds); elsewhere the tests compare the two.
double NearestDoubleByStrtod(std::string_view digits, std::int64_t exponent);

// Whether NearestDouble reads with std::from_chars in this build.
bool NearestDoubleByFromChars();

}  // namespace quorina
