#include "core/exercises/reading/tens_and_units_readers.h"

#include <vector>

#include "core/exercises/quantity_pieces.h"
#include "core/frame/riga_di.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kQuadretti = 9;
constexpr int kBarre = 2;  // the second bar is never shown: no number above 10 is asked

// The squares in the order they are shown, as column and row of a grid whose
// columns stand 735 twips apart and rows 630: down the left column, the top
// two of the middle one, down the right column, and last the bottom middle
// place, which stands 15 twips lower than the other bottom places.
struct Posto {
  int colonna, riga;
};
constexpr Posto kPosti[kQuadretti] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 2}};
constexpr int kColonna = 735;
constexpr int kRiga = 630;
constexpr int kAbbassamento = 15;

const std::vector<LettoreDecineUnitaConfig>& configs() {
  static const std::vector<LettoreDecineUnitaConfig> rows = {
      {"Form10",
       Lettura::Parola,
       "Scrivi in lettere il numero composto ",
       {630, 3045, 4305, 270},
       {600, 3360, 5895, 855},
       26.25,
       {5775, 1140},
       {525, 1245}},
      {"Form11",
       Lettura::Numero,
       "Scrivi in cifre il numero composto ",
       {630, 2640, 4305, 270},
       {2595, 3000, 1890, 1215},
       48,
       {5565, 1050},
       {315, 1155}},
  };
  return rows;
}

}  // namespace

const LettoreDecineUnitaConfig& ConfigLettoreDecineUnita(const std::string& schermata) {
  return RigaDi(configs(), schermata, "a tens-and-units reader");
}

LettoreDecineUnita::LettoreDecineUnita(Contesto& contesto, const std::string& schermata)
    : SchermataTesto(contesto, schermata, ConfigLettoreDecineUnita(schermata).risposta,
                     arial(ConfigLettoreDecineUnita(schermata).puntiRisposta), true),
      config_(ConfigLettoreDecineUnita(schermata)) {
  for (int i = 0; i < kQuadretti; ++i) {
    const Posto posto = kPosti[i];
    const int abbassamento = posto.colonna == 1 && posto.riga == 2 ? kAbbassamento : 0;
    add(Quadretto(i, config_.quadretti.left + kColonna * posto.colonna,
                  config_.quadretti.top + kRiga * posto.riga + abbassamento));
  }
  for (int i = 0; i < kBarre; ++i) add(Barra(i, config_.barre.left, config_.barre.top + kRiga * i));
  Control& istruzione = add(label({"Label3"}, config_.istruzione, config_.etichetta, arial(12)));
  istruzione.align = Align::Center;
}

void LettoreDecineUnita::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  NascondiPezzi(*this, "Unita", kQuadretti);
  NascondiPezzi(*this, "Decine", kBarre);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(10, 1));
  MostraDecineEUnita(*this, "Decine", "Unita", ctx.stato.NumeroCorrente);
  PreparaRisposta();
}

// Form11's LeggiNumero drops every blank, so the blanks around the digits
// need no trimming first.
bool LettoreDecineUnita::Esatta(const std::string& testo) {
  return DiceNumero(testo, ctx.stato.NumeroCorrente, config_.lettura);
}

}  // namespace quorina
