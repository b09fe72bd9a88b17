#pragma once
// The frame every exercise screen stands on: score labels, verdict faces,
// "avanti", the menu bar, the set-up on opening and the verdict sequences.
// A screen adds its own controls and its question generator.

#include <string>

#include "core/frame/annunci.h"
#include "core/frame/contesto.h"
#include "core/frame/cornice.h"
#include "core/model/screen.h"

namespace quorina {

class SchermataEsercizio : public ui::Screen {
 public:
  SchermataEsercizio(Contesto& contesto, const std::string& nome);

  void load() override;
  void activate() override;

  // Whether the screen waits for "avanti" after a right answer.
  bool attendeAvanti() const;

  // The question showing, said as a seeing child sees it: what the screen
  // writes, with "?" where the child answers, or what to count. It never
  // says what the child must find.
  virtual std::string DomandaParlata() const = 0;

 protected:
  // Sets up the next question.
  virtual void NuovoEsercizio() = 0;
  // Set-up step 4: the screen resets its own variables.
  virtual void AzzeraVariabili() {}
  // Enables or disables what the child answers with (disabled while waiting).
  virtual void AbilitaRisposta(bool abilitata) = 0;
  // Extra to show when a right answer starts the wait for "avanti".
  virtual void MostraAttesa() {}
  // What MostraAttesa completed, said with the verdict (a sentence with its
  // answer in place); none by default.
  virtual std::string AttesaParlata() const { return {}; }
  // The click of "avanti"; the standard one answers again with a new question.
  virtual void Avanti();

  // NuovoEsercizio, and the new question said once the event is over.
  void ProssimaDomanda();
  // The question changed without NuovoEsercizio (a new tick, a new order):
  // it is said once the event is over.
  void DomandaCambiata() { domandaNuova_ = true; }

  // Events of the screen's own controls and menus, past the frame's.
  virtual void onOwnClick(const ui::ControlId&) {}
  virtual void onOwnMenu(const std::string&) {}

  // The right-answer sequence: the count, then the wait or the next question.
  virtual void RispostaEsatta();
  // Its first steps: the laughing face, one more right answer, a cheer.
  void ContaEsatta();
  // Its last step: wait for "avanti" where it shows, else the next question.
  void AttendiOProsegui();
  void RispostaErrata();
  // The reset of the score; some screens also start a new question.
  virtual void AzzeraConteggio();
  void MostraInformazioni();
  void TornaAlMenu();

  void onClick(const ui::ControlId& id) final;
  void onMenu(const std::string& name) final;
  void onEventEnd() override;

  // The menu bar: the frame's commands with the screen's own lists between
  // "Azzera conteggio" and "Informazioni".
  void addOwnMenu(ui::MenuItem item);

  Contesto& ctx;
  const Cornice& cornice;
  const Presentazione& presentazione;

 private:
  void impostaTutto();     // every set-up step, in order
  void azzeraTutto();      // set-up steps 2 to 4
  void impostaAvanti();    // set-up step 1
  void azzeraEtichette();  // set-up step 2
  void azzeraContatori();  // set-up step 3
  void mostraVerdetto(bool esatto);
  // Says the new question, if there is one, and keeps the names of the
  // score labels and the answer box's description in step.
  void concludi();

  bool domandaNuova_ = false;
};

// The text a score label shows after a verdict: the count after one blank.
std::string TestoConteggio(int conteggio);
// One more on a score counter; it stops at the largest 16-bit value.
std::int16_t Incrementa(std::int16_t conteggio);

}  // namespace quorina
