#include "core/exercises/reading/scattered_units_readers.h"

#include <vector>

#include "core/exercises/quantity_pieces.h"
#include "core/frame/riga_di.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kQuadretti = 9;
constexpr const char* kAPosto = "aposto";  // the tag of a square that has its place

// The grid's places 0 to 8, numbered down the first column, then down the
// second and the third: where the top-left corner of a square goes.
constexpr int kSinistra = 2600;
constexpr int kAlto = 1000;
constexpr int kColonna = 900;
constexpr int kRiga = 630;
constexpr int kPostiEstratti = 6;  // the first two columns; the third takes the squares left over

int sinistraDel(int posto) { return kSinistra + kColonna * (posto / 3); }
int altoDel(int posto) { return kAlto + kRiga * (posto % 3); }

const std::vector<LettoreUnitaSparseConfig>& configs() {
  static const std::vector<LettoreUnitaSparseConfig> rows = {
      {"Form2", Lettura::Parola, true, "Scrivi il numero in lettere ", {270, 3360, 5895, 855}, 26.25},
      {"Form3", Lettura::Numero, false, "Scrivi il numero in cifre", {3600, 3000, 2295, 1215}, 36},
  };
  return rows;
}

}  // namespace

const LettoreUnitaSparseConfig& ConfigLettoreUnitaSparse(const std::string& schermata) {
  return RigaDi(configs(), schermata, "a scattered-units reader");
}

LettoreUnitaSparse::LettoreUnitaSparse(Contesto& contesto, const std::string& schermata)
    : SchermataTesto(contesto, schermata, ConfigLettoreUnitaSparse(schermata).risposta,
                     arial(ConfigLettoreUnitaSparse(schermata).puntiRisposta),
                     ConfigLettoreUnitaSparse(schermata).maiuscole),
      config_(ConfigLettoreUnitaSparse(schermata)) {
  for (int i = 0; i < kQuadretti; ++i) add(Quadretto(i, sinistraDel(i), altoDel(i)));
  Control& istruzione = add(label({"Label3"}, config_.istruzione, {120, 3045, 3345, 270}, arial(12)));
  istruzione.align = Align::Center;
}

void LettoreUnitaSparse::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  NascondiPezzi(*this, "Unita", kQuadretti);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(9, 1));
  SpostaUnita();
  for (int i = 0; i < ctx.stato.NumeroCorrente; ++i) control("Unita", i).visible = true;
  PreparaRisposta();
}

// The first two columns take squares drawn at random, drawing again while the
// square drawn already has a place; the third column takes the three left
// over, lowest index at the top. Only the first squares are shown, so the
// squares shown in the third column always fill it from the top.
void LettoreUnitaSparse::SpostaUnita() {
  for (int i = 0; i < kQuadretti; ++i) control("Unita", i).tag.clear();
  for (int posto = 0; posto < kPostiEstratti; ++posto) {
    int k = ctx.random.draw(kQuadretti);
    while (!control("Unita", k).tag.empty()) k = ctx.random.draw(kQuadretti);
    metti(k, posto);
  }
  for (int posto = kPostiEstratti; posto < kQuadretti; ++posto) {
    int k = 0;
    while (!control("Unita", k).tag.empty()) ++k;
    metti(k, posto);
  }
}

void LettoreUnitaSparse::metti(int quadretto, int posto) {
  Control& unita = control("Unita", quadretto);
  unita.at.top = altoDel(posto);
  unita.at.left = sinistraDel(posto);
  unita.tag = kAPosto;
}

bool LettoreUnitaSparse::Esatta(const std::string& testo) {
  return DiceNumero(testo, ctx.stato.NumeroCorrente, config_.lettura);
}

}  // namespace quorina
