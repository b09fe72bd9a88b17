#include "core/exercises/sequence/ordering_drill.h"

#include <algorithm>

#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kNumeri = 11;                  // the numbers 0 to 10
constexpr int kPasso = 600;                  // between one row of buttons and labels and the next
constexpr Color kSfondoFinestra = 0xFFFFFF;  // the desktop's window background
constexpr const char* kScelta = "EtNumeri";
constexpr Rect kSceltaProgetto{6840, 6360, 11880, 9360};
constexpr int kOpzioneIniziale = 4;  // "7"

struct Opzione {
  const char* caption;
  Rect at;  // inside the choice frame
};
constexpr std::array<Opzione, 9> kOpzioni = {{
    {"3", {1470, 1680, 855, 465}},
    {"4", {1440, 2640, 855, 465}},
    {"5", {1440, 3600, 855, 465}},
    {"6", {3720, 1680, 855, 465}},
    {"7", {3720, 2640, 855, 465}},
    {"8", {3720, 3600, 855, 465}},
    {"9", {5640, 1680, 855, 465}},
    {"10", {5640, 2640, 1215, 465}},
    {"11", {5640, 3600, 1215, 465}},
}};

}  // namespace

Form16::Form16(Contesto& contesto) : SchermataEsercizio(contesto, "Form16") {
  properties().font = arial(24);  // the choice frame and its options take it too
  for (int i = 0; i < kNumeri; ++i) {
    add(button({"ComandoNumero", i}, "1", {120, 120 + kPasso * i, 2775, 500}, arial(18)));
    Control& scelto =
        add(label({"EtNumero", i}, "", {4440, 120 + kPasso * i, 1935, i == 0 ? 500 : 495}, arial(18)));
    scelto.transparent = false;
    scelto.backColor = kSfondoFinestra;
  }
  add(pictureButton({"BottoneRicomincia"}, "Ricomincia", "cestino_verde", {7035, 3315, 1905, 1110},
                    arial(14.25)));
  // Last in the table, so that when shown it lies over the buttons and labels.
  Control& scelta = add(frame({kScelta}, "Scegli quanti numeri vuoi ordinare", kSceltaProgetto, arial(24)));
  scelta.visible = false;
  for (int i = 0; i < static_cast<int>(kOpzioni.size()); ++i) {
    Control& opzione = add(option({"Option3D1", i}, kOpzioni[i].caption, kOpzioni[i].at, arial(24)));
    opzione.parent = kScelta;
    opzione.accessibleName = ParolaDi(std::stoi(kOpzioni[i].caption)) + " numeri";
  }
  addOwnMenu(menuCommand("MenuQuantiNumeri", "Scegli quanti numeri da ordinare        "));
  addOwnMenu(menuList(
      "MenuOrdinamento", "Tipo di ordinamento        ",
      {menuCommand("MenuSu", "Dal minore al maggiore"), menuCommand("MenuGiu", "Dal maggiore al minore")}));
}

int Form16::quantiNumeri() const { return std::clamp<int>(ctx.stato.QuantiNumeri, 0, kNumeri); }

void Form16::AzzeraVariabili() {
  // Choosing "7" runs its click: seven numbers and a first exercise, which the
  // frame's set-up replaces at once with another.
  selectOption({"Option3D1", kOpzioneIniziale});
  ImpostaOrdine(true);
  for (int i = 0; i < kNumeri; ++i) control("ComandoNumero", i).visible = false;
}

void Form16::NuovoEsercizio() {
  QuantiScelti = 0;
  CaricaColori(*this, ctx.random);
  NumeriScelti.fill(0);
  for (int i = 0; i < kNumeri; ++i) {
    control("EtNumero", i).visible = false;
    control("ComandoNumero", i).visible = false;
  }
  // Each position draws a number and, where it is taken, steps on to the next
  // free one, from 10 round to 0: eleven draws, and not a uniform shuffle.
  std::array<bool, kNumeri> preso{};
  for (int j = 0; j < kNumeri; ++j) {
    int k = ctx.random.draw(kNumeri);
    while (preso[static_cast<std::size_t>(k)]) k = (k + 1) % kNumeri;
    NumeriProposti[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(k);
    preso[static_cast<std::size_t>(k)] = true;
  }
  Ricomincia();
}

void Form16::Ricomincia() {
  QuantiScelti = 0;
  for (int i = 0; i < kNumeri; ++i) control("EtNumero", i).visible = false;
  for (int i = 0; i < quantiNumeri(); ++i) {
    Control& bottone = control("ComandoNumero", i);
    bottone.visible = true;
    bottone.enabled = true;
    bottone.caption = std::to_string(NumeriProposti[static_cast<std::size_t>(i)]);
    bottone.accessibleName = ParolaDi(NumeriProposti[static_cast<std::size_t>(i)]);
  }
}

// The title says which way; the numbers follow in the order of their buttons.
std::string Form16::DomandaParlata() const {
  std::string frase = SenzaSpazi(properties().title) + ":";
  for (int i = 0; i < quantiNumeri(); ++i) {
    if (i > 0) frase += ",";
    frase += " " + std::to_string(NumeriProposti[static_cast<std::size_t>(i)]);
  }
  return frase + ".";
}

void Form16::prendiNumero(int indice) {
  if (QuantiScelti >= quantiNumeri()) return;
  Control& bottone = control("ComandoNumero", indice);
  NumeriScelti[static_cast<std::size_t>(QuantiScelti)] = NumeriProposti[static_cast<std::size_t>(indice)];
  bottone.enabled = false;
  Control& scelto = control("EtNumero", QuantiScelti);
  scelto.visible = true;
  scelto.caption = bottone.caption;
  bottone.caption.clear();
  // Used, it shows nothing; a screen reader still says which number it held.
  bottone.accessibleName += ", già scelto";
  ++QuantiScelti;
  // Where the number went, as a seeing child sees it land in the column.
  announce(scelto.caption + " nella " + Ordinale(QuantiScelti) + " casella.");
  if (QuantiScelti == quantiNumeri()) ControllaOrdine();
}

// The direction is the one in force at the last click.
void Form16::ControllaOrdine() {
  for (std::size_t i = 1; i < static_cast<std::size_t>(QuantiScelti); ++i) {
    const int prima = NumeriScelti[i - 1];
    const int dopo = NumeriScelti[i];
    if (ctx.stato.OrdineCrescente ? dopo < prima : prima < dopo) {
      // A wrong order is tried again on the same numbers.
      Ricomincia();
      RispostaErrata();
      return;
    }
  }
  RispostaEsatta();
}

void Form16::Avanti() {
  ProssimaDomanda();
  control("BottoneAvanti").enabled = false;
}

void Form16::ScegliQuantiNumeri(int opzione) {
  ctx.stato.QuantiNumeri = static_cast<std::int16_t>(std::stoi(control("Option3D1", opzione).caption));
  control(kScelta).visible = false;
  ProssimaDomanda();
}

void Form16::ImpostaOrdine(bool crescente) {
  properties().title =
      crescente ? "Ordina i numeri dal minore al maggiore " : "Ordina i numeri dal maggiore al minore";
  ctx.stato.OrdineCrescente = crescente;
}

void Form16::onOwnClick(const ControlId& id) {
  if (id.name == "ComandoNumero")
    prendiNumero(id.index);
  else if (id.name == "BottoneRicomincia")
    Ricomincia();
  else if (id.name == "Option3D1")
    ScegliQuantiNumeri(id.index);
}

void Form16::onOwnMenu(const std::string& name) {
  if (name == "MenuQuantiNumeri") {
    Control& scelta = control(kScelta);
    scelta.at.left = 0;
    scelta.at.top = 0;
    scelta.visible = true;
  } else if (name == "MenuSu") {
    ImpostaOrdine(true);
    DomandaCambiata();
  } else if (name == "MenuGiu") {
    ImpostaOrdine(false);
    DomandaCambiata();
  }
}

}  // namespace quorina
