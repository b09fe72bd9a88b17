#pragma once
// The tens-and-units readers: a number from 1 to 10 shown as blue unit
// squares and red ten bars; the child types it, in words (Form10) or in
// digits (Form11). Two screens, one class, a row of settings each.

#include <string>

#include "core/frame/cornice.h"
#include "core/frame/schermata_testo.h"

namespace quorina {

struct LettoreDecineUnitaConfig {
  const char* schermata;
  Lettura lettura;
  const char* istruzione;
  ui::Rect etichetta;  // the instruction label
  ui::Rect risposta;   // the answer box
  double puntiRisposta;
  Punto quadretti;  // Unita(0), the top of the left column
  Punto barre;      // Decine(0), the upper bar
};

const LettoreDecineUnitaConfig& ConfigLettoreDecineUnita(const std::string& schermata);

class LettoreDecineUnita : public SchermataTesto {
 public:
  LettoreDecineUnita(Contesto& contesto, const std::string& schermata);

 protected:
  void NuovoEsercizio() override;
  bool Esatta(const std::string& testo) override;
  std::string DomandaParlata() const override { return "Che numero formano i quadratini e le barre?"; }

 private:
  const LettoreDecineUnitaConfig& config_;
};

}  // namespace quorina
