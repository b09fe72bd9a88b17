#pragma once
// An exercise screen answered with a row of eleven number buttons, "0" to
// "10": the control array `Bottone`. The screen says which number is right.

#include <string>

#include "core/frame/schermata_esercizio.h"

namespace quorina {

class SchermataBottoniNumero : public SchermataEsercizio {
 protected:
  // The buttons stand in one row from `left`, 840 twips apart, at `top`.
  SchermataBottoniNumero(Contesto& contesto, const std::string& nome, int left, int top);

  // The child clicked the button of this number.
  virtual void Scelto(int numero) = 0;
  // A click on another control of the screen.
  virtual void onAltroClick(const ui::ControlId&) {}

  void AbilitaRisposta(bool abilitata) final;
  void onOwnClick(const ui::ControlId& id) final;
};

}  // namespace quorina
