#pragma once
// The abacus readers: beads on an abacus show a number and the child types
// it, in words or in digits. Four screens, one class, a row of settings each.

#include <string>

#include "core/frame/schermata_testo.h"

namespace quorina {

struct LettoreAbacoConfig {
  const char* schermata;
  int massimo;  // numbers asked: 1 to massimo
  bool decine;  // a tens rod beside the units rod
  Lettura lettura;
  bool maiuscole;  // typed letters become capitals
  const char* istruzione;
  ui::Rect etichetta;  // the instruction label
  ui::Rect risposta;   // the answer box
  double puntiRisposta;
};

const LettoreAbacoConfig& ConfigLettoreAbaco(const std::string& schermata);

class LettoreAbaco : public SchermataTesto {
 public:
  LettoreAbaco(Contesto& contesto, const std::string& schermata);

 protected:
  void NuovoEsercizio() override;
  bool Esatta(const std::string& testo) override;
  std::string DomandaParlata() const override;

 private:
  const LettoreAbacoConfig& config_;
};

}  // namespace quorina
