#pragma once
// An exercise screen answered by typing into the box `Text1` and pressing Enter.

#include <cstdint>
#include <string>

#include "core/frame/schermata_esercizio.h"

namespace quorina {

class SchermataTesto : public SchermataEsercizio {
 protected:
  // `maiuscole`: typed letters become capitals as they go into the box.
  SchermataTesto(Contesto& contesto, const std::string& nome, ui::Rect box, ui::Font font, bool maiuscole);

  // The screen's answer test, once the Enter rule has let the answer through.
  virtual bool Esatta(const std::string& testo) = 0;

  // Empties the box and gives it the focus if it can take it: the last step
  // of every new question.
  void PreparaRisposta();

  void AbilitaRisposta(bool abilitata) override;
  char16_t onKeyPress(const ui::ControlId& id, char16_t character) override;
  void onKeyUp(const ui::ControlId& id, int keyCode) override;

 private:
  bool maiuscole_;
};

// Whether a number read from a typed answer is exactly the expected one.
bool NumeroUguale(double letto, int atteso);

// How a screen reads a typed answer.
enum class Lettura {
  Parola,  // the Italian name, blanks around it ignored, case kept
  Numero,  // LeggiNumero: the number at the start
  Cifre,   // LeggiCifre: the digits alone
};

// Whether the typed text, read in the given way, gives the number.
bool DiceNumero(const std::string& testo, std::int16_t numero, Lettura lettura);

}  // namespace quorina
