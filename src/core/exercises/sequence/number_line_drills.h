#pragma once
// The number-line drills: a line with evenly spaced ticks, one of them
// numbered; another tick turns red and the child types its number. Each right
// answer numbers that tick and reddens another, until five are found; then a
// new line. Two screens, one class, a row of settings each.

#include <cstdint>
#include <string>

#include "core/frame/schermata_testo.h"

namespace quorina {

struct LineaGraduataConfig {
  const char* schermata;
  int tacche;          // ticks on the line, 840 twips apart
  bool inizioCasuale;  // the first tick stands for a number drawn from 0 to 5, else for 0
  int x0;              // the first tick
  int fineLinea;       // the right end of the base line
  int cimaNumeri;      // the top of the tick numbers
  int rientroNumeri;   // how far left of its tick a number's left edge lies
  double puntiNumeri;  // their font size
  bool estremiAlti;    // the two end ticks are taller, their numbers larger and higher
  ui::Rect risposta;   // the answer box
};

const LineaGraduataConfig& ConfigLineaGraduata(const std::string& schermata);

class LineaGraduata : public SchermataTesto {
 public:
  LineaGraduata(Contesto& contesto, const std::string& schermata);

  std::int16_t TaccaChiesta = 0;    // the tick asked (while drawing a line, the reference tick)
  std::int16_t NumeroIniziale = 0;  // the number of the first tick
  std::int16_t TaccheTrovate = 0;   // ticks answered right on this line

 protected:
  void NuovoEsercizio() override;
  void AzzeraVariabili() override { TaccheTrovate = 0; }
  bool Esatta(const std::string& testo) override;
  void RispostaEsatta() override;
  std::string DomandaParlata() const override;

 private:
  // Picks one of the black ticks at random and paints it red.
  void ColoraLinea();
  bool rossa(int tacca) const;
  void colora(int tacca, ui::Color colore);
  void numera(int tacca);  // shows the tick's number above it
  bool numerata(int tacca) const;
  void nomina(int tacca);  // what a screen reader calls the tick: its number, or the one to find

  const LineaGraduataConfig& config_;
};

}  // namespace quorina
