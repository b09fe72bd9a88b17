/*
 * Shows a random number as beads on an abacus and checks the typed reading of it, in figures or in
 * words. A table row per screen sets the range, the tens wire, the form of the answer and the
 * layout. The constructor builds the controls from that row, NuovoEsercizio sets the beads for a
 * fresh number, and Esatta compares the answer with that number, which is kept in the shared
 * state.
 */
#include "exercises/reading/abacus_readers.h"

#include <vector>

#include "frame/riga_di.h"
#include "frame/risposte.h"
#include "frame/tavolozza.h"
#include "ui/controls.h"
#include "words/numero_in_lettere.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kUnitBeads = 9;
constexpr int kTenBeads = 2;
constexpr Color kBlue = 0x0000FF;
constexpr Color kRed = 0xFF0000;

const std::vector<LettoreAbacoConfig>& configs() {
  static const std::vector<LettoreAbacoConfig> rows = {
      {"Form5",
       9,
       false,
       true,
       true,
       "Scrivi il numero in lettere ",
       {3150, 2325, 2985, 270},
       {3150, 2640, 5895, 855},
       26.25},
      {"Form6",
       9,
       false,
       false,
       false,
       "Scrivi il numero in cifre",
       {3600, 4320, 2985, 270},
       {4440, 2760, 1815, 1335},
       48},
      {"Form13",
       10,
       true,
       true,
       true,
       "Scrivi il numero in lettere ",
       {3150, 2565, 3225, 270},
       {3150, 2880, 5895, 855},
       26.25},
      {"Form14",
       10,
       true,
       false,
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

// The base class is built before config_, so its arguments look the row up again instead of
// reading the member.
LettoreAbaco::LettoreAbaco(Contesto& contesto, const std::string& schermata)
    : SchermataTesto(contesto, schermata, ConfigLettoreAbaco(schermata).risposta,
                     arial(ConfigLettoreAbaco(schermata).puntiRisposta),
                     ConfigLettoreAbaco(schermata).maiuscole),
      config_(ConfigLettoreAbaco(schermata)) {
  add(line({"FiloAbaco", 2}, 2205, 105, 2220, 3960, 3));
  // Bead 0 has its top at 3570 and each next one sits 420 higher, up to 210 for bead 8.
  for (int i = 0; i < kUnitBeads; ++i)
    add(shape({"pal_u", i}, ShapeKind::Circle, {1995, 3570 - 420 * i, 435, 435}, kBlue));
  add(button({"Bot_u"}, "u", {1695, 4080, 975, 735}, arial(24)));
  // The pal_da controls exist only when decine is set, so later code must not ask for them on the
  // other screens.
  if (config_.decine) {
    add(line({"FiloAbaco", 1}, 480, 105, 480, 4020, 3));
    for (int i = 0; i < kTenBeads; ++i)
      add(shape({"pal_da", i}, ShapeKind::Circle, {210, 3570 - 420 * i, 540, 435}, kRed));
    add(button({"Bot_da"}, "da", {15, 4080, 975, 735}, arial(24)));
  }
  Control& istruzione = add(label({"Label3"}, config_.istruzione, config_.etichetta, arial(12)));
  istruzione.align = Align::Center;
}

void LettoreAbaco::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  for (int i = 0; i < kUnitBeads; ++i) control("pal_u", i).visible = false;
  if (config_.decine)
    for (int i = 0; i < kTenBeads; ++i) control("pal_da", i).visible = false;

  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(config_.massimo, 1));

  int resto = ctx.stato.NumeroCorrente;
  // 10 shows one ten bead and no units, 7 shows unit beads 0 to 6. Rows without decine must keep
  // massimo below 10, or this loop would reach for beads that were not built.
  for (int i = 0; resto >= 10; ++i, resto -= 10) control("pal_da", i).visible = true;
  for (int i = 0; resto >= 1; ++i, resto -= 1) control("pal_u", i).visible = true;
  PreparaRisposta();
}

bool LettoreAbaco::Esatta(const std::string& testo) {
  if (config_.inLettere) return ParolaUguale(testo, NumeroInLettere(ToFixedPoint(ctx.stato.NumeroCorrente)));
  return NumeroUguale(LeggiNumero(testo), ctx.stato.NumeroCorrente);
}

}  // namespace quorina
