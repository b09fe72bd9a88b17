#pragma once
// The scattered-units readers: one to nine blue unit squares scattered over a
// three-by-three grid; the child counts them and types the number, in words
// (Form2) or in digits (Form3). Two screens, one class, a row of settings each.

#include <string>

#include "core/frame/schermata_testo.h"

namespace quorina {

struct LettoreUnitaSparseConfig {
  const char* schermata;
  Lettura lettura;
  bool maiuscole;  // typed letters become capitals
  const char* istruzione;
  ui::Rect risposta;  // the answer box
  double puntiRisposta;
};

const LettoreUnitaSparseConfig& ConfigLettoreUnitaSparse(const std::string& schermata);

class LettoreUnitaSparse : public SchermataTesto {
 public:
  LettoreUnitaSparse(Contesto& contesto, const std::string& schermata);

 protected:
  void NuovoEsercizio() override;
  bool Esatta(const std::string& testo) override;
  std::string DomandaParlata() const override { return "Quanti quadratini?"; }

 private:
  // Gives each of the nine squares a place of its own on the grid.
  void SpostaUnita();
  void metti(int quadretto, int posto);

  const LettoreUnitaSparseConfig& config_;
};

}  // namespace quorina
