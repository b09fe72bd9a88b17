#pragma once
// Italian names of whole numbers, in capitals, as one word without blanks or
// accents ("SETTE", "VENTUNO", "DUEMILA").

#include <cstdint>
#include <string>

namespace quorina {

// Numbers reach the namer as a signed count of ten-thousandths: a 64-bit value
// with four fixed decimal places.
using FixedPoint = std::int64_t;
inline constexpr FixedPoint kFixedPointOne = 10000;

// A 16-bit whole number (such as NumeroCorrente) in fixed point.
constexpr FixedPoint ToFixedPoint(std::int16_t whole) { return FixedPoint{whole} * kFixedPointOne; }

// The name of a whole number from 0 to 999 999 999 999 ("ZERO" for 0).
// Outside that range the result is still defined and never empty: a fraction is
// ignored, a negative number is named "ZERO", and past the milliards the top
// group simply grows ("DIECICENTOMILIARDI" for a thousand milliards).
std::string NumeroInLettere(FixedPoint numero);

}  // namespace quorina
