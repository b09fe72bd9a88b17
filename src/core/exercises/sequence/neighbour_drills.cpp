/*
 * A number is drawn, a row of its neighbours is shown with a gap in its place, and the typed
 * digits are compared with it. The question and the completed row both come from riga, filled from
 * the same NumeroCorrente. The spoken sentences read the label back, so AttesaParlata gives the
 * full row only after MostraAttesa has rewritten it.
 */
#include "core/exercises/sequence/neighbour_drills.h"

#include <vector>

#include "core/frame/annunci.h"
#include "core/frame/frasi.h"
#include "core/frame/riga_di.h"
#include "core/frame/risposte.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

const std::vector<NumeroVicinoConfig>& configs() {
  // The ranges keep each row's numbers within 0 to 10: Form17 runs from 0 1 2 to 8 9 10, Form18
  // from 0 1 to 9 10, Form19 from 1 2 to 9 10.
  static const std::vector<NumeroVicinoConfig> rows = {
      {"Form17",
       false,
       9,
       "{P} _______{S}",
       "{P} {N} {S}",
       {105, 1155, 8940, 1275},
       {2310, 2730, 3135, 2175}},
      {"Form18", true, 10, "{P} ___", "{P} {N}", {315, 1155, 8940, 1275}, {2520, 2730, 3135, 2175}},
      {"Form19", true, 9, "  ___ {S}", "{N} {S}", {105, 1155, 8940, 1275}, {2310, 2730, 3135, 2175}},
  };
  return rows;
}

}  // namespace

const NumeroVicinoConfig& ConfigNumeroVicino(const std::string& schermata) {
  return RigaDi(configs(), schermata, "a neighbour drill");
}

NumeroVicino::NumeroVicino(Contesto& contesto, const std::string& schermata)
    : SchermataTesto(contesto, schermata, ConfigNumeroVicino(schermata).risposta, arial(36), false),
      config_(ConfigNumeroVicino(schermata)) {
  add(label({"EtichettaNumero"}, "Label3", config_.riga, arial(26.25)));
}

std::string NumeroVicino::riga(const char* forma) const {
  // With 5 in Form17, the question reads "4 _______6" and the completed row "4 5 6".
  const int n = ctx.stato.NumeroCorrente;
  return RiempiFrase(forma, {{{'P', n - 1}, {'N', n}, {'S', n + 1}}});
}

void NumeroVicino::NuovoEsercizio() {
  // The colours and the number share ctx.random, so the order of the two calls affects which
  // number a given seed produces.
  if (!config_.numeroPrima) CaricaColori(*this, ctx.random);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(config_.quanti, 1));
  if (config_.numeroPrima) CaricaColori(*this, ctx.random);
  control("EtichettaNumero").caption = riga(config_.domanda);
  PreparaRisposta();
}

bool NumeroVicino::Esatta(const std::string& testo) {
  return NumeroUguale(LeggiCifre(testo), ctx.stato.NumeroCorrente);
}

// A row of numbers: its gap is a number, not an amount.
std::string NumeroVicino::DomandaParlata() const {
  return FraseScritta(control("EtichettaNumero").caption, "quale numero");
}

void NumeroVicino::MostraAttesa() { control("EtichettaNumero").caption = riga(config_.completa); }

std::string NumeroVicino::AttesaParlata() const { return FraseScritta(control("EtichettaNumero").caption); }

}  // namespace quorina
