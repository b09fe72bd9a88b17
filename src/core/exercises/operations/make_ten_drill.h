#pragma once
// The make-ten drill: a number is shown in a sentence such as " 3 + __ = 10 "
// and the child clicks the number button that makes ten with it.

#include <cstdint>

#include "core/exercises/operations/number_buttons.h"

namespace quorina {

class Form25 : public SchermataBottoniNumero {
 public:
  explicit Form25(Contesto& contesto);

  std::int16_t NumeroDato = 0;        // the number in the sentence, 0 to 10
  std::int16_t NumeroPrecedente = 0;  // the number the next question must not show

 protected:
  void NuovoEsercizio() override;
  void AzzeraVariabili() override { NumeroPrecedente = 0; }
  void MostraAttesa() override;
  // The sentence on screen, its gap now filled.
  std::string AttesaParlata() const override;
  void Scelto(int numero) override;
  std::string DomandaParlata() const override;
};

}  // namespace quorina
