#pragma once
// The number-bar drills: two bars side by side (the parts) over one long bar
// (the whole), one of them labelled "?"; the child clicks the missing number.
// Three screens, one class, a row of settings each: additions only (Form20),
// subtractions only (FormBarreSottraz), or both (Form22).

#include <cstdint>
#include <string>

#include "core/exercises/operations/number_buttons.h"

namespace quorina {

struct BarreNumericheConfig {
  const char* schermata;
  int primoTipo, quantiTipi;  // the kinds of question drawn from: 1 addition, 2 and 3 subtraction
  bool fraseSubito;           // the sentence is written with the question, not at the answer
  ui::Rect frase;             // Label3, the completed sentence
  ui::Rect aiuto;             // Command3D1, the help button
  bool lampada;               // the help button shows a lamp
  Punto barre[3];             // n1, n2, n3 as designed
  int topDieci;               // top of Bottone(10)
};

const BarreNumericheConfig& ConfigBarreNumeriche(const std::string& schermata);

class BarreNumeriche : public SchermataBottoniNumero {
 public:
  BarreNumeriche(Contesto& contesto, const std::string& schermata);

  std::int16_t Totale = 0;          // N, the whole
  std::int16_t PrimaParte = 0;      // A, from 0 to N - 1
  std::int16_t SecondaParte = 0;    // B = N - A
  std::int16_t RispostaGiusta = 0;  // the number the "?" stands for

 protected:
  void NuovoEsercizio() override;
  void MostraAttesa() override;
  std::string AttesaParlata() const override;
  void Avanti() override;
  void AzzeraConteggio() override;
  void Scelto(int numero) override;
  void onAltroClick(const ui::ControlId& id) override;
  std::string DomandaParlata() const override;

 private:
  void Aiuto();
  void mostraQuadretti(const char* fila, int quanti, int primo, int top);

  const BarreNumericheConfig& config_;
  std::string frase_;  // the sentence of the question showing
};

}  // namespace quorina
