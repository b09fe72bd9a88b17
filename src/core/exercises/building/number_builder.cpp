/*
 * Keeps the piece counts and the pieces on screen in step, and judges the counts against the
 * number asked. Each count is also the index of the next hidden piece, so pieces appear from 0
 * upward and go from the top down. Derived screens add the piece controls and call Aggiungi() and
 * Togli().
 */
#include "core/exercises/building/number_builder.h"

#include "core/exercises/quantity_pieces.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"
#include "core/words/numero_in_lettere.h"

namespace quorina {

using namespace ui;

CostruttoreNumero::CostruttoreNumero(Contesto& contesto, const std::string& schermata, int quantiNumeri,
                                     Pezzi unita, Pezzi decine, const char* ricomincia, Parlato parlato)
    : SchermataEsercizio(contesto, schermata),
      quantiNumeri_(quantiNumeri),
      unita_(unita),
      decine_(decine),
      ricomincia_(ricomincia),
      parlato_(parlato) {}

void CostruttoreNumero::aggiungiComandi(Rect numero, Font fontNumero, Rect conferma, Rect ricomincia) {
  add(label({"EtichettaNumero"}, "Forma il numero", numero, std::move(fontNumero)));
  add(pictureButton({"BottoneConferma"}, "Conferma", "spunta_rossa", conferma, arial(14.25)));
  add(pictureButton({ricomincia_}, "Ricomincia", "cestino_verde", ricomincia, arial(14.25)));
}

void CostruttoreNumero::Aggiungi(Pezzo pezzo) {
  std::int16_t& n = quante(pezzo);
  if (n >= pezzi(pezzo).limite) return;
  // Shown before counting: with 3 pieces out (0 to 2), piece 3 appears and the count becomes 4.
  control(pezzi(pezzo).nome, n).visible = true;
  ++n;
  diciQuanti();
}

void CostruttoreNumero::Togli(Pezzo pezzo) {
  std::int16_t& n = quante(pezzo);
  if (n <= 0) return;
  // Counted down first: from 4 the count becomes 3, the index of the last piece shown.
  --n;
  control(pezzi(pezzo).nome, n).visible = false;
  diciQuanti();
}

void CostruttoreNumero::diciQuanti() {
  announce(FraseQuantiPezzi(parlato_.ora, QuanteDecine, decine_.parole, QuanteUnita, unita_.parole,
                            parlato_.vuoto));
}

void CostruttoreNumero::Ricomincia() {
  AzzeraVariabili();
  NascondiPezzi(*this, unita_.nome, unita_.limite);
  // A screen without tens has no such controls to hide.
  if (decine_.limite > 0) NascondiPezzi(*this, decine_.nome, decine_.limite);
}

// Leaves the verdict faces, the score and the enabled states as they are.
void CostruttoreNumero::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(quantiNumeri_));
  Ricomincia();
  control("EtichettaNumero").caption = NumeroInLettere(ToFixedPoint(ctx.stato.NumeroCorrente));
}

// Reads the caption, so NuovoEsercizio() must have set it first.
std::string CostruttoreNumero::DomandaParlata() const {
  return "Forma il numero " + Minuscole(control("EtichettaNumero").caption) + ".";
}

void CostruttoreNumero::AzzeraVariabili() {
  QuanteUnita = 0;
  QuanteDecine = 0;
}

void CostruttoreNumero::AbilitaRisposta(bool abilitata) { control("BottoneConferma").enabled = abilitata; }

void CostruttoreNumero::Avanti() {
  ProssimaDomanda();
  control("BottoneConferma").enabled = true;
  control("BottoneAvanti").enabled = false;
}

void CostruttoreNumero::onOwnClick(const ControlId& id) {
  if (id.name == "BottoneConferma")
    Conferma();
  else if (id.name == ricomincia_) {
    Ricomincia();
    diciQuanti();  // even if nothing was there: the child hears the fresh start
  }
}

void CostruttoreNumero::Conferma() {
  // For 10, one ten and no units gives 1 * 10 + 0 and is right; nine units give 9 and are wrong.
  if (QuanteDecine * 10 + QuanteUnita == ctx.stato.NumeroCorrente)
    RispostaEsatta();
  else
    RispostaErrata();
}

}  // namespace quorina
