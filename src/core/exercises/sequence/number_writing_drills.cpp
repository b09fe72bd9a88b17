/*
 * A number is shown in one notation and the answer is read in the other, both chosen by the
 * screen's row: mostraInLettere sets the caption, lettura the reading. NuovoEsercizio keeps the
 * number in ctx.stato.NumeroCorrente, which Esatta compares with the typed text, while
 * DomandaParlata works from the caption.
 */
#include "core/exercises/sequence/number_writing_drills.h"

#include <vector>

#include "core/frame/riga_di.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"
#include "core/words/numero_in_lettere.h"

namespace quorina {

using namespace ui;

namespace {

const std::vector<ScritturaNumeroConfig>& configs() {
  static const std::vector<ScritturaNumeroConfig> rows = {
      {"Form7",
       1,
       10,
       true,
       Lettura::Cifre,
       false,
       false,
       {2520, 2880, 3135, 2175},
       "Scrivi il numero in cifre",
       {2415, 5250, 3375, 540}},
      {"Form8",
       0,
       11,
       false,
       Lettura::Parola,
       true,
       true,
       {510, 1740, 7020, 1440},
       "Scrivi il numero in lettere",
       {1140, 3315, 5685, 645}},
  };
  return rows;
}

}  // namespace

const ScritturaNumeroConfig& ConfigScritturaNumero(const std::string& schermata) {
  return RigaDi(configs(), schermata, "a number-writing drill");
}

// The row is looked up anew for each base argument because the base class is constructed before
// config_ is bound.
ScritturaNumero::ScritturaNumero(Contesto& contesto, const std::string& schermata)
    : SchermataTesto(contesto, schermata, ConfigScritturaNumero(schermata).risposta, arial(36),
                     ConfigScritturaNumero(schermata).maiuscole),
      config_(ConfigScritturaNumero(schermata)) {
  add(label({"EtichettaNumero"}, "Label3", {210, 945, 8940, 1275}, arial(26.25)));
  add(label({"Label3"}, config_.istruzione, config_.etichetta, sansSerif(12)));
}

void ScritturaNumero::load() {
  // Seeding comes first, so that a draw made during the base class's load already uses the new
  // seed.
  if (config_.riseme) ctx.random.seedFromClock();
  SchermataTesto::load();
}

void ScritturaNumero::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  // The count comes first, then the lowest number: draw(10, 1) gives 1 to 10 for Form7, draw(11,
  // 0) gives 0 to 10 for Form8.
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(config_.quanti, config_.primo));
  // In digits the number stands after one blank, as " 7".
  control("EtichettaNumero").caption = config_.mostraInLettere
                                           ? NumeroInLettere(ToFixedPoint(ctx.stato.NumeroCorrente))
                                           : " " + std::to_string(ctx.stato.NumeroCorrente);
  PreparaRisposta();
}

std::string ScritturaNumero::DomandaParlata() const {
  // The caption's leading blank is dropped, so " 7" is spoken as "Il numero è 7."
  return "Il numero è " + Minuscole(SenzaSpazi(control("EtichettaNumero").caption)) + ".";
}

bool ScritturaNumero::Esatta(const std::string& testo) {
  return DiceNumero(testo, ctx.stato.NumeroCorrente, config_.lettura);
}

}  // namespace quorina
