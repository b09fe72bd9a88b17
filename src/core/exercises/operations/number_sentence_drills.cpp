/*
 * Builds one-line sums with a blank and checks the number typed into it. For each question
 * NuovoEsercizio takes numbers and a sentence form from the subclass's Componi, then derives the
 * answer, the completed sentence and the sentence shown from that one result, so the three agree.
 * A menu choice only changes the sub-mode that Componi reads, which is why a new question has to
 * follow it.
 */
#include "core/exercises/operations/number_sentence_drills.h"

#include "core/frame/risposte.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr const char* kTipo = "mnuTipo";

// Additions, N = A + B: the sum, the second addend, the first addend.
constexpr FormaFrase kAddizioni[] = {
    {"{B} + {A} = _________", "{B} + {A} = {N}", 'N'},
    {"{B} + ________ = {N}", "{B} + {A} = {N}", 'A'},
    {" ________ + {B} = {N}", "{A} + {B} = {N}", 'A'},
};

// The forms each value of TipoDomanda draws from: the first and how many.
constexpr std::pair<int, int> kFormeDelTipo[] = {{0, 1}, {1, 2}, {0, 3}};

// Subtractions, N - S = D: the difference, the subtrahend, the difference
// read backwards (N - D = S), the minuend.
constexpr FormaFrase kSottrazioni[] = {
    {"{N} - {S} = _________", "{N} - {S} = {D}", 'D'},
    {"{N} - ________ = {D}", "{N} - {S} = {D}", 'S'},
    {"{N} - {D} = ________  ", "{N} - {D} = {S}", 'S'},
    {"_____ - {D} = {S}", "{N} - {D} = {S}", 'N'},
};

// The list must not be empty, since front() is read at once. The item checked here matches the
// subclasses' starting sub-modes, TipoDomanda 1 and TrovaResto true.
MenuItem ListaTipi(std::vector<MenuItem> tipi) {
  tipi.front().checked = true;
  return menuList(kTipo, "Scegli il tipo di esercizio        ", std::move(tipi));
}

}  // namespace

FraseNumerica::FraseNumerica(Contesto& contesto, const std::string& nome, Rect frase, Rect risposta,
                             std::vector<MenuItem> tipi)
    : SchermataTesto(contesto, nome, risposta, arial(36), false) {
  add(label({"EtichettaNumero"}, "Label3", frase, arial(26.25)));
  addOwnMenu(ListaTipi(std::move(tipi)));
}

// Seeding comes first, so that a draw made while the base class loads already follows the clock.
void FraseNumerica::load() {
  ctx.random.seedFromClock();
  SchermataTesto::load();
}

// draw(quante, prima) gives prima to prima + quante - 1: ScegliForma(1, 2) picks form 1 or 2,
// never form 0.
std::size_t FraseNumerica::ScegliForma(int prima, int quante) {
  return static_cast<std::size_t>(quante == 1 ? prima : ctx.random.draw(quante, prima));
}

void FraseNumerica::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  const Domanda domanda = Componi();
  // The form's answer letter must be among the question's numbers, as it is looked up there.
  RispostaGiusta = static_cast<std::int16_t>(Valore(domanda.numeri, domanda.forma.risposta));
  FraseCompleta = RiempiFrase(domanda.forma.completa, domanda.numeri);
  control("EtichettaNumero").caption = RiempiFrase(domanda.forma.domanda, domanda.numeri);
  PreparaRisposta();
}

bool FraseNumerica::Esatta(const std::string& testo) {
  return NumeroUguale(LeggiCifre(testo), RispostaGiusta);
}

// Reads the caption as it stands, so after MostraAttesa this speaks the completed sentence.
std::string FraseNumerica::DomandaParlata() const { return FraseScritta(control("EtichettaNumero").caption); }

void FraseNumerica::MostraAttesa() { control("EtichettaNumero").caption = FraseCompleta; }

std::string FraseNumerica::AttesaParlata() const { return FraseScritta(FraseCompleta); }

void FraseNumerica::onOwnMenu(const std::string& name) {
  auto& tipi = menuItem(kTipo).items;
  for (std::size_t i = 0; i < tipi.size(); ++i) {
    // The item's position, not its name, is the sub-mode passed on, so the menu order must match
    // ScegliTipo. An unknown name changes nothing.
    if (tipi[i].name != name) continue;
    for (auto& tipo : tipi) tipo.checked = false;
    tipi[i].checked = true;
    ScegliTipo(i);
    // Even the checked item drops the question showing for a new one.
    ProssimaDomanda();
    return;
  }
}

Form26::Form26(Contesto& contesto)
    : FraseNumerica(contesto, "Form26", {420, 1155, 8940, 1275}, {2625, 2835, 3135, 2175},
                    {menuCommand("mnusomma", "trova la somma"), menuCommand("mnuaddendo", "trova un addendo"),
                     menuCommand("mnuMisti", "misti")}) {}

FraseNumerica::Domanda Form26::Componi() {
  const int n = ctx.random.draw(7, 4);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(n);
  // A runs from 0 to N - 1, so B is at least 1. With N = 7 and A = 2, form 1 shows "5 + ________ =
  // 7" and expects 2.
  const int a = ctx.random.draw(n);
  const auto [prima, quante] = kFormeDelTipo[TipoDomanda - 1];
  return {kAddizioni[ScegliForma(prima, quante)], {{{'N', n}, {'A', a}, {'B', n - a}}}};
}

Form27::Form27(Contesto& contesto)
    : FraseNumerica(
          contesto, "Form27", {120, 1155, 8940, 1275}, {2415, 2835, 3135, 2175},
          {menuCommand("mnusomma", "trova il resto"), menuCommand("mnuaddendo", "trova un numero ")}) {}

FraseNumerica::Domanda Form27::Componi() {
  const int n = ctx.random.draw(10, 1);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(n);
  // S runs from 1 to N, so the difference can be 0 but S cannot. With N = 9 and S = 4, form 3
  // shows "_____ - 5 = 4" and expects 9.
  const int s = ctx.random.draw(n, 1);
  const std::size_t forma = TrovaResto ? 0 : ScegliForma(1, 3);
  return {kSottrazioni[forma], {{{'N', n}, {'S', s}, {'D', n - s}}}};
}

}  // namespace quorina
