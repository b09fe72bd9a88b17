/*
 * Two random numbers decide one index, and that index ties the code together: it selects the sign
 * button, the button's accessible name and the spoken phrase, so the tables must keep the same
 * order. NuovoEsercizio stores the right index, and onOwnClick compares the clicked button's index
 * with it. A right click leaves its index in segnoScelto_, from which MostraAttesa and
 * AttesaParlata build the completed statement.
 */
#include "core/exercises/sequence/comparison_drill.h"

#include <array>
#include <string>

#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

// The sign buttons by index: the left number is greater, smaller, equal.
constexpr std::array<const char*, 3> kSegni = {">", "<", "="};
constexpr std::array<const char*, 3> kNomiSegni = {"maggiore", "minore", "uguale"};
// The completed statement read aloud: "7 è maggiore di 3".
constexpr std::array<const char*, 3> kSegniDetti = {"è maggiore di", "è minore di", "è uguale a"};
constexpr std::array<int, 3> kSinistraSegni = {945, 3150, 5355};
constexpr Color kSfondoFinestra = 0xFFFFFF;  // the desktop's window background

Control numero(int indice, Rect at) {
  Control c = label({"EtNumero", indice}, "", at, arial(36));
  c.transparent = false;
  c.backColor = kSfondoFinestra;
  c.align = Align::Center;
  return c;
}

}  // namespace

Form15::Form15(Contesto& contesto) : SchermataEsercizio(contesto, "Form15") {
  add(numero(0, {960, 2280, 2055, 1095}));
  add(numero(1, {4800, 2280, 2175, 1095}));
  // The caption is a placeholder: the label stays hidden until MostraAttesa has written a sign
  // into it.
  Control& segno = add(label({"Label3"}, "Label3", {3120, 1920, 1455, 1815}, arial(72)));
  segno.align = Align::Right;
  segno.visible = false;
  for (int i = 0; i < static_cast<int>(kSegni.size()); ++i)
    add(button({"Comando", i}, kSegni[i], {kSinistraSegni[i], 4200, 1695, 1170}, arial(72))).accessibleName =
        kNomiSegni[static_cast<std::size_t>(i)];
}

void Form15::NuovoEsercizio() {
  // draw(11) gives 0 to 10, and the two draws are independent, so equal numbers can come up.
  PrimoNumero = static_cast<std::int16_t>(ctx.random.draw(11));
  SecondoNumero = static_cast<std::int16_t>(ctx.random.draw(11));
  CaricaColori(*this, ctx.random);
  // 7 and 3 give 0, 3 and 7 give 1, 4 and 4 give 2.
  SegnoEsatto = PrimoNumero > SecondoNumero ? 0 : PrimoNumero < SecondoNumero ? 1 : 2;
  control("EtNumero", 0).caption = std::to_string(PrimoNumero);
  control("EtNumero", 1).caption = std::to_string(SecondoNumero);
}

std::string Form15::DomandaParlata() const {
  return "Quale segno va tra " + control("EtNumero", 0).caption + " e " + control("EtNumero", 1).caption +
         "?";
}

void Form15::AbilitaRisposta(bool abilitata) {
  for (int i = 0; i < static_cast<int>(kSegni.size()); ++i) control("Comando", i).enabled = abilitata;
}

// The completed statement stands on screen, such as 7 > 3.
void Form15::MostraAttesa() {
  Control& segno = control("Label3");
  segno.caption = control("Comando", segnoScelto_).caption;
  segno.visible = true;
}

std::string Form15::AttesaParlata() const {
  return control("EtNumero", 0).caption + " " + kSegniDetti[static_cast<std::size_t>(segnoScelto_)] + " " +
         control("EtNumero", 1).caption + ".";
}

void Form15::Avanti() {
  // NuovoEsercizio doesn't touch this label, so without this line the old sign would stand between
  // the next two numbers.
  control("Label3").visible = false;
  SchermataEsercizio::Avanti();
}

void Form15::onOwnClick(const ControlId& id) {
  if (id.name != "Comando") return;
  if (id.index != SegnoEsatto) {
    RispostaErrata();
    return;
  }
  // Stored before RispostaEsatta, so that the waiting display and its spoken form find this
  // click's sign.
  segnoScelto_ = id.index;
  RispostaEsatta();
}

}  // namespace quorina
