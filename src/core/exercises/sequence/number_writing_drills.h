#pragma once
// The number-writing drills: a number shown in words is written in digits
// (Form7), or a number shown in digits is written in words (Form8). Two
// screens, one class, a row of settings each.

#include <string>

#include "core/frame/schermata_testo.h"

namespace quorina {

struct ScritturaNumeroConfig {
  const char* schermata;
  int primo, quanti;     // numbers asked: primo to primo + quanti - 1
  bool mostraInLettere;  // the number shown in words, else in digits
  Lettura lettura;
  bool maiuscole;  // typed letters become capitals
  bool riseme;     // the random source is seeded again from the clock on load
  ui::Rect risposta;
  const char* istruzione;
  ui::Rect etichetta;  // the instruction label
};

const ScritturaNumeroConfig& ConfigScritturaNumero(const std::string& schermata);

class ScritturaNumero : public SchermataTesto {
 public:
  ScritturaNumero(Contesto& contesto, const std::string& schermata);

  void load() override;

 protected:
  void NuovoEsercizio() override;
  bool Esatta(const std::string& testo) override;
  std::string DomandaParlata() const override;

 private:
  const ScritturaNumeroConfig& config_;
};

}  // namespace quorina
