#pragma once
// An exercise screen answered by typing into the box `Text1` and pressing Enter.

#include <string>

#include "frame/schermata_esercizio.h"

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

}  // namespace quorina
