/*
 * Runs the life of an exercise screen: it builds the score labels, faces, "avanti" and menu, sets
 * up the first question, and turns an answer into a count, a face, speech and a sound. Depending
 * on cornice.impostazione the set-up runs in load, in activate, or half in each. A right answer
 * leads through AttendiOProsegui to a new question, at once or after "avanti"; a wrong one leaves
 * the question standing. The counts live in ctx.stato, shared with the other screens, and
 * concludi, called last in load, activate and onEventEnd, speaks a changed question.
 */
#include "core/frame/schermata_esercizio.h"

#include <limits>

#include "build_settings.h"
#include "core/frame/messaggi.h"
#include "core/frame/suoni.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

ScreenProperties proprieta(const Cornice& c) {
  ScreenProperties p =
      fullScreen(c.schermata, c.larghezza, c.altezza, 0x00FFFF, c.iconaSorridente ? "faccia_sorride" : "");
  p.border = c.bordo;
  p.title = c.titolo;
  return p;
}

Control faccia(const std::string& nome, const std::string& picture, const char* parla, Punto at,
               bool visible) {
  Control c = pictureButton({nome}, "", picture, {at.left, at.top, 855, 750}, arial(8.25));
  c.accessibleName = parla;
  c.visible = visible;
  // A face only shows the verdict: a click on it must not take the keyboard
  // away from the answer box.
  c.decorative = true;
  return c;
}

}  // namespace

std::string TestoConteggio(int conteggio) { return " " + std::to_string(conteggio); }

// Stopping at 32767 keeps the count from wrapping round to a negative number: 32766 gives 32767,
// and 32767 stays.
std::int16_t Incrementa(std::int16_t conteggio) {
  if (conteggio >= std::numeric_limits<std::int16_t>::max()) return conteggio;
  return static_cast<std::int16_t>(conteggio + 1);
}

SchermataEsercizio::SchermataEsercizio(Contesto& contesto, const std::string& nome)
    : Screen(proprieta(CorniceDi(nome))),
      ctx(contesto),
      cornice(CorniceDi(nome)),
      presentazione(PresentazioneDi(nome)) {
  properties().spokenName = presentazione.nome;
  const Punteggio& p = cornice.punteggio;
  add(label({"Label1"}, "Esatti", {p.label1.left, p.label1.top, 735, 375}, arial(12)));
  add(label({"EtichettaEsatti"}, "quantiesatti", {p.esatti.left, p.esatti.top, 975, 615}, arial(18)));
  add(label({"Label2"}, "Errati", {p.label2.left, p.label2.top, 735, 495}, arial(12)));
  add(label({"EtichettaErrati"}, "quantierrati", {p.errati.left, p.errati.top, 855, 615}, arial(18)));
  // Both faces lie on the same spot, so just one may show; until the first verdict it is the sad
  // one.
  add(faccia("ComandoIconaSi", "faccia_ride", "faccia che ride", p.icone, false));
  add(faccia("ComandoIconaNo", "faccia_triste", "faccia triste", p.icone, true));
  Control& avanti =
      add(pictureButton({"BottoneAvanti"}, "avanti", "freccia_avanti", cornice.avanti, arial(14.25)));
  // Hidden until impostaAvanti copies the program's setting into it.
  avanti.visible = false;
  avanti.enabled = cornice.avantiAbilitato;

  // The count must not be negative: the cast would turn it into a huge length.
  const auto blanks = [](int count) { return std::string(static_cast<std::size_t>(count), ' '); };
  addMenu(menuCommand("MenuAzzera", "Azzera conteggio" + blanks(cornice.spaziDopoAzzera)));
  addMenu(menuCommand("MenuInformazioni", "Informazioni" + blanks(cornice.spaziDopoInformazioni)));
  addMenu(menuCommand("mnuEsci", "Esci"));
}

// Inserting before the last two entries relies on "Informazioni" and "Esci" standing last, as the
// constructor leaves them; lists added one after another keep their order.
void SchermataEsercizio::addOwnMenu(MenuItem item) {
  auto& bar = menuBar();
  bar.insert(bar.end() - 2, std::move(item));
}

// Reads the button, not ctx.stato.AttendiBottone: a changed setting counts only after
// impostaAvanti has run again.
bool SchermataEsercizio::attendeAvanti() const { return control("BottoneAvanti").visible; }

void SchermataEsercizio::load() {
  // Load and activation run as one event: the name comes first, then the question.
  announce(FraseArrivo(presentazione));
  if (cornice.impostazione == Impostazione::AlCaricamento)
    impostaTutto();
  else if (cornice.impostazione == Impostazione::Divisa)
    azzeraTutto();
  concludi();
}

// There is no first-time guard: where set-up belongs here, each call brings a fresh question, and
// with AllAttivazione the labels go back to "0" as well.
void SchermataEsercizio::activate() {
  if (cornice.impostazione == Impostazione::AllAttivazione) {
    impostaTutto();
  } else if (cornice.impostazione == Impostazione::Divisa) {
    impostaAvanti();
    ProssimaDomanda();
  }
  concludi();
}

void SchermataEsercizio::impostaTutto() {
  impostaAvanti();
  azzeraTutto();
  ProssimaDomanda();
}

void SchermataEsercizio::ProssimaDomanda() {
  NuovoEsercizio();
  DomandaCambiata();
}

void SchermataEsercizio::onEventEnd() { concludi(); }

void SchermataEsercizio::concludi() {
  control("EtichettaEsatti").accessibleName = "Esatti: " + SenzaSpazi(control("EtichettaEsatti").caption);
  control("EtichettaErrati").accessibleName = "Errati: " + SenzaSpazi(control("EtichettaErrati").caption);
  if (!domandaNuova_) return;
  // Cleared so that the next event's end does not repeat the question; several changes within one
  // event are spoken once, as the last one left them.
  domandaNuova_ = false;
  const std::string domanda = DomandaParlata();
  if (Control* risposta = find({"Text1"})) risposta->accessibleDescription = domanda;
  announce(domanda);
}

void SchermataEsercizio::azzeraTutto() {
  azzeraEtichette();
  azzeraContatori();
  AzzeraVariabili();
}

void SchermataEsercizio::impostaAvanti() { control("BottoneAvanti").visible = ctx.stato.AttendiBottone; }

void SchermataEsercizio::azzeraEtichette() {
  control("EtichettaEsatti").caption = "0";
  control("EtichettaErrati").caption = "0";
}

// With Nessuno the shared counts carry on behind labels reading "0": after 4 right answers the
// next one shows " 5". Otherwise the right answers are cleared, and the wrong ones only with
// Entrambi.
void SchermataEsercizio::azzeraContatori() {
  if (cornice.azzeramento == Azzeramento::Nessuno) return;
  ctx.stato.QuantiEsatti = 0;
  if (cornice.azzeramento == Azzeramento::Entrambi) ctx.stato.QuantiErrati = 0;
}

void SchermataEsercizio::mostraVerdetto(bool esatto) {
  control("ComandoIconaSi").visible = esatto;
  control("ComandoIconaNo").visible = !esatto;
}

void SchermataEsercizio::RispostaEsatta() {
  ContaEsatta();
  AttendiOProsegui();
}

void SchermataEsercizio::ContaEsatta() {
  mostraVerdetto(true);
  ctx.stato.QuantiEsatti = Incrementa(ctx.stato.QuantiEsatti);
  control("EtichettaEsatti").caption = TestoConteggio(ctx.stato.QuantiEsatti);
  // The count has already gone up, so the sentence is given the new total.
  announce(FraseVerdetto(true, ctx.stato.QuantiEsatti, ctx.stato.QuantiErrati));
  SuonoEsatto(ctx.platform, ctx.random);
}

void SchermataEsercizio::AttendiOProsegui() {
  if (attendeAvanti()) {
    control("BottoneAvanti").enabled = true;
    AbilitaRisposta(false);
    // The answer controls just went dark: the keyboard moves on to "avanti",
    // so Space goes on to the next question without the mouse.
    setFocus({"BottoneAvanti"});
    MostraAttesa();
    // A seeing child now reads the completed sentence; a listening one hears it.
    if (const std::string compiuta = AttesaParlata(); !compiuta.empty()) announce(compiuta);
  } else {
    ProssimaDomanda();
  }
}

void SchermataEsercizio::RispostaErrata() {
  mostraVerdetto(false);
  ctx.stato.QuantiErrati = Incrementa(ctx.stato.QuantiErrati);
  control("EtichettaErrati").caption = TestoConteggio(ctx.stato.QuantiErrati);
  announce(FraseVerdetto(false, ctx.stato.QuantiEsatti, ctx.stato.QuantiErrati));
  // The same question stays open, so the keyboard returns to the box; a screen without Text1, or
  // with it disabled, keeps its focus.
  if (const Control* testo = find({"Text1"}); testo && testo->enabled) setFocus({"Text1"});
  SuonoErrato(ctx.platform);
}

void SchermataEsercizio::Avanti() {
  // The answer controls come back first: a typing screen's PreparaRisposta focuses its box only if
  // that is enabled, so a question set up earlier would leave the focus on "avanti".
  AbilitaRisposta(true);
  control("BottoneAvanti").enabled = false;
  ProssimaDomanda();
}

// Clears both counts whatever cornice.azzeramento says, and leaves the question as it is.
void SchermataEsercizio::AzzeraConteggio() {
  azzeraEtichette();
  ctx.stato.QuantiEsatti = 0;
  ctx.stato.QuantiErrati = 0;
  announce("Conteggio azzerato. " + FraseConteggio(0, 0));
}

void SchermataEsercizio::MostraInformazioni() {
  const std::string testo = std::string(build::kAutore) + "  \r\n ----------------------- \r\n" +
                            build::kSito + "\r\nmail: " + build::kMail;
  Chiedi(ctx, *this, {testo, kTitoloMessaggi, MessageIcon::Information, MessageButtons::Ok}, [](Answer) {});
}

void SchermataEsercizio::TornaAlMenu() {
  const Message domanda{"Vuoi tornare al menù?", kTitoloMessaggi, MessageIcon::Question,
                        MessageButtons::YesNo};
  Chiedi(ctx, *this, domanda, [this](Answer risposta) {
    // Any other answer leaves the screen and its score untouched.
    if (risposta != Answer::Yes) return;
    ctx.navigation.show("FormMenu");
    ctx.navigation.close(*this);
    ctx.stato.QuantiEsatti = 0;
    ctx.stato.QuantiErrati = 0;
  });
}

// Being final, it keeps "avanti" with the frame: a screen gets the other clicks through onOwnClick
// and changes what the button does by overriding Avanti.
void SchermataEsercizio::onClick(const ControlId& id) {
  if (id.name == "BottoneAvanti")
    Avanti();
  else
    onOwnClick(id);
}

void SchermataEsercizio::onMenu(const std::string& name) {
  if (name == "MenuAzzera")
    AzzeraConteggio();
  else if (name == "MenuInformazioni")
    MostraInformazioni();
  else if (name == "mnuEsci")
    TornaAlMenu();
  else
    onOwnMenu(name);
}

}  // namespace quorina
