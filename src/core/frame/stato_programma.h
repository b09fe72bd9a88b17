#pragma once
// The one record that lives for the whole run and is shared by every screen.

#include <array>
#include <cstdint>
#include <string>

namespace quorina {

struct StatoProgramma {
  std::int16_t QuantiEsatti = 0;               // right answers on the open exercise screen
  std::int16_t QuantiErrati = 0;               // wrong answers on the open exercise screen
  std::int16_t NumeroCorrente = 0;             // the number the current question is about
  std::array<std::string, 31> ParoleNumeri{};  // word table of the number words
  std::int16_t QuantiNumeri = 0;               // how many numbers the ordering drill shows
  bool OrdineCrescente = false;                // ordering drill: smallest first
  bool AttendiBottone = false;                 // wait for "avanti" after a right answer
  std::string ultimoEsercizio;                 // the menu button of the exercise last opened
};

}  // namespace quorina
