#pragma once
// The abacus builders: a number is shown in words and the child builds it on
// an abacus, a bead at a time, then presses "Conferma". Two screens, one
// class, a row of settings each.

#include <string>

#include "core/exercises/building/number_builder.h"

namespace quorina {

// One rod of the abacus: its beads, the button that moves them, its line.
struct AstaAbaco {
  const char* perle;    // control array of the beads, bead 0 the lowest
  const char* bottone;  // the button that adds or takes off a bead
  const char* didascalia;
  int filo;             // index of the rod's line in FiloAbaco
  int limite;           // how many beads the rod holds
  ui::Rect primaPerla;  // the lowest bead; the others stand 420 twips higher each
  ui::Color colore;
  ui::Rect pulsante;
  int x, y1, y2;  // the rod's line
};

struct CostruttoreAbacoConfig {
  const char* schermata;
  int quantiNumeri;  // numbers asked: 0 to quantiNumeri - 1
  AstaAbaco unita;
  const AstaAbaco* decine;  // null: units only
  ui::Rect etichetta;       // EtichettaNumero, the number's name
  ui::Rect istruzione;      // Label3
  ui::Rect conferma;
  ui::Rect ricomincia;
};

const CostruttoreAbacoConfig& ConfigCostruttoreAbaco(const std::string& schermata);

// QuanteUnita and QuanteDecine count the beads on the units and tens rods.
class CostruttoreAbaco : public CostruttoreNumero {
 public:
  CostruttoreAbaco(Contesto& contesto, const std::string& schermata);

 protected:
  void onMouseDown(const ui::ControlId& id, int button) override;

 private:
  void aggiungiAsta(const AstaAbaco& asta);

  const CostruttoreAbacoConfig& config_;
};

}  // namespace quorina
