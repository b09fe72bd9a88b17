/*
 * Takes a typed answer from key press to verdict: letters may become capitals on the way into the
 * box, and Enter hands the text to the screen's Esatta, whose result starts the right or wrong
 * sequence of the frame. DiceNumero offers screens three ways to compare the text with a number.
 */
#include "core/frame/schermata_testo.h"

#include "core/frame/risposte.h"
#include "core/model/controls.h"
#include "core/words/numero_in_lettere.h"

namespace quorina {

bool NumeroUguale(double letto, int atteso) { return letto == static_cast<double>(atteso); }

// For 12, Numero accepts "12abc" and Cifre accepts "1a2". Cifre drops a minus sign, so it can
// never match a negative number.
bool DiceNumero(const std::string& testo, std::int16_t numero, Lettura lettura) {
  switch (lettura) {
    case Lettura::Parola:
      return ParolaUguale(testo, NumeroInLettere(ToFixedPoint(numero)));
    case Lettura::Numero:
      return NumeroUguale(LeggiNumero(testo), numero);
    case Lettura::Cifre:
      return NumeroUguale(LeggiCifre(testo), numero);
  }
  return false;
}

SchermataTesto::SchermataTesto(Contesto& contesto, const std::string& nome, ui::Rect box, ui::Font font,
                               bool maiuscole)
    : SchermataEsercizio(contesto, nome), maiuscole_(maiuscole) {
  ui::Control& risposta = add(ui::textBox({"Text1"}, "Text1", box, std::move(font)));
  // Named by what to do with it; its description is the question showing.
  risposta.accessibleName = presentazione.istruzione;
}

void SchermataTesto::PreparaRisposta() {
  ui::Control& box = control("Text1");
  box.caption.clear();
  // While the screen waits for "avanti" the box is disabled and must not take the focus.
  if (box.enabled) setFocus(box.id);
}

void SchermataTesto::AbilitaRisposta(bool abilitata) { control("Text1").enabled = abilitata; }

char16_t SchermataTesto::onKeyPress(const ui::ControlId& id, char16_t character) {
  if (id.name != "Text1" || !maiuscole_) return character;
  return SoloMaiuscole(character);
}

void SchermataTesto::onKeyUp(const ui::ControlId& id, int keyCode) {
  if (id.name != "Text1" || keyCode != ui::kKeyEnter) return;
  const std::string testo = control("Text1").caption;
  // Enter on an empty box is no answer: neither count changes.
  if (testo.empty()) return;
  if (Esatta(testo))
    RispostaEsatta();
  else
    RispostaErrata();
}

}  // namespace quorina
