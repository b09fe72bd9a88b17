#pragma once
// How a typed answer is read: as a number, as digits only, or as a word; and
// how a typed letter is turned into a capital.

#include <string_view>

namespace quorina {

// Reads the number at the start of a typed text (UTF-8, read byte by byte).
// Blanks, tabs and line feeds are removed first, wherever they stand. Then the
// longest beginning that forms a number is read, the rest ignored:
//   - an optional "+" or "-", decimal digits, optionally "." and decimal digits
//     (at least one digit in all: "7." and ".5" are numbers, "." is not),
//     optionally an exponent "E", "e", "D" or "d" with an optional sign and at
//     least one digit ("1e" and "1e+" read 1);
//   - or "&H" followed by hexadecimal digits, or "&O" followed by octal digits;
//     the letter and the digits may be of either case; no sign goes before "&".
// Without a number at the start the value is 0. The comma is not a separator.
// A decimal number is rounded to the nearest double: beyond the range of a
// double it reads as plus or minus infinity, so it never equals a target, and
// too close to zero it reads as 0. Hexadecimal and octal digits are taken
// exactly up to 2^53, then rounded digit by digit, and overflow to infinity.
double LeggiNumero(std::string_view testo);

// Keeps only the digits "0" to "9" (every other byte, including the bytes of
// multi-byte characters, is dropped) and reads them with LeggiNumero.
double LeggiCifre(std::string_view testo);

// True when the text, without its leading and trailing blanks (spaces only,
// not tabs), equals the expected word exactly, case included.
bool ParolaUguale(std::string_view testo, std::string_view attesa);

// A typed letter "a" to "z" becomes its capital; any other code passes unchanged.
char16_t SoloMaiuscole(char16_t codice);

}  // namespace quorina
