/*
 * Fills numbers into the pattern of a text line, finding each one by its letter.
 */
#include "core/frame/frasi.h"

#include <stdexcept>

namespace quorina {

std::string TestoNumero(int numero) { return " " + std::to_string(numero); }

int Valore(const NumeriFrase& numeri, char lettera) {
  for (const auto& [nome, valore] : numeri)
    if (nome == lettera) return valore;
  throw std::logic_error(std::string("no number ") + lettera + " in the line");
}

std::string RiempiFrase(const char* forma, const NumeriFrase& numeri) {
  std::string frase;
  for (const char* c = forma; *c; ++c) {
    // With A as 3, "{A} +" gives " 3 +". Each opening brace must be followed by one letter and a
    // closing brace.
    if (*c == '{') {
      frase += TestoNumero(Valore(numeri, c[1]));
      c += 2;  // past the letter and the closing brace
    } else {
      frase += *c;
    }
  }
  return frase;
}

}  // namespace quorina
