#pragma once
// The ordering drill: a column of buttons, each with a different number from
// 0 to 10; the child clicks them from the smallest to the largest (or the
// other way round) and each click moves the number into a column of labels.
// The order is judged once the last number is clicked. How many numbers and
// which direction come from the screen's own menus.

#include <array>
#include <cstdint>
#include <string>

#include "core/frame/schermata_esercizio.h"

namespace quorina {

class Form16 : public SchermataEsercizio {
 public:
  explicit Form16(Contesto& contesto);

  std::array<std::int16_t, 11> NumeriProposti{};  // the number on each button
  std::array<std::int16_t, 11> NumeriScelti{};    // the numbers in the order clicked
  std::int16_t QuantiScelti = 0;                  // clicks made in this attempt

 protected:
  void NuovoEsercizio() override;
  // The screen's own set-up: seven numbers, from the smallest, buttons hidden.
  void AzzeraVariabili() override;
  // By the time an order is judged right every offered button is disabled.
  void AbilitaRisposta(bool) override {}
  void Avanti() override;
  void onOwnClick(const ui::ControlId& id) override;
  void onOwnMenu(const std::string& name) override;
  std::string DomandaParlata() const override;

 private:
  int quantiNumeri() const;
  void prendiNumero(int bottone);
  void ControllaOrdine();
  // Starts the attempt again: the same numbers back on the same buttons.
  void Ricomincia();
  void ScegliQuantiNumeri(int opzione);
  void ImpostaOrdine(bool crescente);
};

}  // namespace quorina
