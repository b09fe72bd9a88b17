/*
 * Shows a number as beads on an abacus and checks what the child types for it, in words or in
 * digits. One row of settings per screen fixes the range, the tens rod, the reading expected and
 * the layout. Each question hides the beads, draws a number into ctx.stato.NumeroCorrente and
 * shows it; Esatta later judges the text against that same field, so it must stay unchanged until
 * the answer.
 */
#include "core/exercises/reading/abacus_readers.h"

#include <vector>

#include "core/exercises/quantity_pieces.h"
#include "core/frame/riga_di.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

// Nine are enough even for 10, which is shown as one ten bead and no unit bead.
constexpr int kUnitBeads = 9;
constexpr int kTenBeads = 2;

const std::vector<LettoreAbacoConfig>& configs() {
  // Static, so that a reference to a row stays valid after the call.
  static const std::vector<LettoreAbacoConfig> rows = {
      {"Form5",
       9,
       false,
       Lettura::Parola,
       true,
       "Scrivi il numero in lettere ",
       {3150, 2325, 2985, 270},
       {3150, 2640, 5895, 855},
       26.25},
      {"Form6",
       9,
       false,
       Lettura::Numero,
       false,
       "Scrivi il numero in cifre",
       {3600, 4320, 2985, 270},
       {4440, 2760, 1815, 1335},
       48},
      {"Form13",
       10,
       true,
       Lettura::Parola,
       true,
       "Scrivi il numero in lettere ",
       {3150, 2565, 3225, 270},
       {3150, 2880, 5895, 855},
       26.25},
      {"Form14",
       10,
       true,
       Lettura::Numero,
       true,
       "Scrivi  il numero in cifre",
       {3480, 2760, 3225, 270},
       {3885, 3105, 2535, 1530},
       48},
  };
  return rows;
}

}  // namespace

const LettoreAbacoConfig& ConfigLettoreAbaco(const std::string& schermata) {
  return RigaDi(configs(), schermata, "an abacus reader");
}

// The base class is built before config_ is set, so its arguments look the row up themselves.
LettoreAbaco::LettoreAbaco(Contesto& contesto, const std::string& schermata)
    : SchermataTesto(contesto, schermata, ConfigLettoreAbaco(schermata).risposta,
                     arial(ConfigLettoreAbaco(schermata).puntiRisposta),
                     ConfigLettoreAbaco(schermata).maiuscole),
      config_(ConfigLettoreAbaco(schermata)) {
  add(line({"FiloAbaco", 2}, 2205, 105, 2220, 3960, 3));
  // Bead 0 lies lowest, at 3570, and bead 8 highest, at 210; showing beads from index 0 therefore
  // fills the rod from the bottom.
  for (int i = 0; i < kUnitBeads; ++i) add(Pallina({"pal_u", i}, {1995, 3570 - 420 * i, 435, 435}, false));
  // "u" and "da" only name the rods: a click on them leaves the keyboard in the answer box.
  Control& astaUnita = add(button({"Bot_u"}, "u", {1695, 4080, 975, 735}, arial(24)));
  astaUnita.decorative = true;
  astaUnita.accessibleName = kNomeAstaUnita;
  if (config_.decine) {
    add(line({"FiloAbaco", 1}, 480, 105, 480, 4020, 3));
    for (int i = 0; i < kTenBeads; ++i) add(Pallina({"pal_da", i}, {210, 3570 - 420 * i, 540, 435}, true));
    Control& astaDecine = add(button({"Bot_da"}, "da", {15, 4080, 975, 735}, arial(24)));
    astaDecine.decorative = true;
    astaDecine.accessibleName = kNomeAstaDecine;
  }
  Control& istruzione = add(label({"Label3"}, config_.istruzione, config_.etichetta, arial(12)));
  istruzione.align = Align::Center;
}

void LettoreAbaco::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  NascondiPezzi(*this, "pal_u", kUnitBeads);
  // Screens without a tens rod have no "pal_da" controls to hide.
  if (config_.decine) NascondiPezzi(*this, "pal_da", kTenBeads);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(config_.massimo, 1));
  // The beads were hidden first because this only adds: a 3 after a 7 would otherwise still show
  // seven. Rows without a tens rod stop at 9, so no ten bead is asked for there.
  MostraDecineEUnita(*this, "pal_da", "pal_u", ctx.stato.NumeroCorrente);
  PreparaRisposta();
}

// With a tens rod the beads are not all worth one: the question is what the abacus shows.
std::string LettoreAbaco::DomandaParlata() const {
  return config_.decine ? "Che numero mostra l'abaco?" : "Quante palline?";
}

bool LettoreAbaco::Esatta(const std::string& testo) {
  return DiceNumero(testo, ctx.stato.NumeroCorrente, config_.lettura);
}

}  // namespace quorina
