#pragma once
// The neighbour drills: a short run of consecutive numbers with a gap, and the
// child types the missing number: the one in the middle, the next or the one
// before. Three screens, one class, a row of settings each.

#include <string>

#include "core/frame/schermata_testo.h"

namespace quorina {

struct NumeroVicinoConfig {
  const char* schermata;
  bool numeroPrima;  // the number is drawn before the background colour
  int quanti;        // numbers asked: 1 to quanti
  // The question line and the line completed while waiting for "avanti", with
  // {P}, {N} and {S} for the number before, the number asked and the next.
  const char* domanda;
  const char* completa;
  ui::Rect riga;      // EtichettaNumero, the question line
  ui::Rect risposta;  // the answer box
};

const NumeroVicinoConfig& ConfigNumeroVicino(const std::string& schermata);

class NumeroVicino : public SchermataTesto {
 public:
  NumeroVicino(Contesto& contesto, const std::string& schermata);

 protected:
  void NuovoEsercizio() override;
  bool Esatta(const std::string& testo) override;
  void MostraAttesa() override;
  std::string AttesaParlata() const override;
  std::string DomandaParlata() const override;

 private:
  std::string riga(const char* forma) const;

  const NumeroVicinoConfig& config_;
};

}  // namespace quorina
