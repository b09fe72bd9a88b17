#pragma once
// Lines of text with numbers in them, as the question lines show them: every
// number is written as its digits after one blank (" 7", " 10").

#include <array>
#include <string>
#include <utility>

namespace quorina {

// The numbers of one line, by letter.
using NumeriFrase = std::array<std::pair<char, int>, 3>;

// A number as a line shows it: one blank, then its digits.
std::string TestoNumero(int numero);

// The number of the given letter; asking for a letter the line lacks is a
// programming error.
int Valore(const NumeriFrase& numeri, char lettera);

// The line `forma` with each "{X}" replaced by the number of letter X.
std::string RiempiFrase(const char* forma, const NumeriFrase& numeri);

}  // namespace quorina
