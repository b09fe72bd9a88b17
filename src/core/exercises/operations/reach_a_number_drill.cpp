#include "core/exercises/operations/reach_a_number_drill.h"

#include <algorithm>
#include <string>

#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr const char* kQuadretto = "Unita";
constexpr const char* kNastro = "picture1";
constexpr const char* kCestino = "Image1";
constexpr Rect kRettNastro{240, 3840, 8775, 975};
constexpr Rect kRettCestino{4680, 2040, 1695, 1575};
constexpr int kLato = 615;
constexpr int kSpazio = 100;      // between two squares on the strip
constexpr int kRientro = 120;     // from the top of the strip
constexpr int kNelMucchio = 400;  // the pile's place, from the bin's top left
constexpr int kNumeri = 11;       // targets and starting counts from 0 to 10
constexpr Color kBlu = 0x0000FF;
constexpr Color kFacciaPulsante = 0xF0F0F0;  // the desktop's usual button face
// Tab goes where the squares lie now: along the strip from its first slot,
// then to the pile, then to "Conferma".
constexpr int kTabMucchio = Form28::kQuadretti + 1;
constexpr int kTabConferma = Form28::kQuadretti + 2;

}  // namespace

Form28::Form28(Contesto& contesto) : SchermataEsercizio(contesto, "Form28") {
  Control& nastro = add(label({kNastro}, "", kRettNastro, sansSerif()));
  nastro.transparent = false;
  nastro.backColor = kFacciaPulsante;
  nastro.border = true;
  nastro.accessibleName = "striscia";
  Control& cestino = add(picture({kCestino}, "cestino_verde", kRettCestino));
  cestino.border = true;
  cestino.accessibleName = "cestino";
  add(label({"EtichettaNumero"}, "Forma il numero", {1200, 1560, 1455, 1215}, arial(48)));
  for (int i = 0; i < kQuadretti; ++i) {
    Control& q = add(label({kQuadretto, i}, "", {0, 0, kLato, kLato}, sansSerif()));
    q.transparent = false;
    q.backColor = kBlu;
    q.border = true;
    q.draggable = true;
    q.focusable = true;
    metti(i, kNelCestino);
  }
  add(pictureButton({"BottoneConferma"}, "Conferma", "spunta_rossa", {7200, 1440, 1905, 1110}, arial(14.25)))
      .tabIndex = kTabConferma;
  // The child moves squares first: the keyboard starts on the pile, not on "Conferma" above it.
  properties().firstFocus = {kQuadretto, 0};
}

void Form28::metti(int i, int posto) {
  posti_[static_cast<std::size_t>(i)] = posto;
  Control& quadretto = control(kQuadretto, i);
  quadretto.tabIndex = posto == kNelCestino ? kTabMucchio : posto;
  // Where a square lies is what a screen reader can tell of it.
  quadretto.accessibleName = posto == kNelCestino ? "quadratino nel cestino" : "quadratino sulla striscia";
  Rect& at = quadretto.at;
  if (posto == kNelCestino) {
    at.left = kRettCestino.left + kNelMucchio;
    at.top = kRettCestino.top + kNelMucchio;
  } else {
    at.left = kRettNastro.left + posto * (kLato + kSpazio);
    at.top = kRettNastro.top + kRientro;
  }
}

void Form28::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  for (int i = 0; i < kQuadretti; ++i) metti(i, kNelCestino);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(kNumeri));
  QuanteUnita = static_cast<std::int16_t>(ctx.random.draw(kNumeri));
  control("EtichettaNumero").caption = std::to_string(ctx.stato.NumeroCorrente);
  for (int k = 1; k <= QuanteUnita; ++k) metti(k - 1, k);
}

std::string Form28::DomandaParlata() const {
  return "Forma il numero " + control("EtichettaNumero").caption + " con i quadratini sulla striscia.";
}

void Form28::sulNastro(int i) {
  if (Posto(i) != kNelCestino) return;
  int libero = 1;
  while (std::find(posti_.begin(), posti_.end(), libero) != posti_.end()) ++libero;
  metti(i, libero);
  ++QuanteUnita;
  direSpostamento();
}

void Form28::nelCestino(int i) {
  if (Posto(i) == kNelCestino) return;
  metti(i, kNelCestino);
  --QuanteUnita;
  direSpostamento();
}

// A seeing child sees the strip fill or empty; a listening one hears how
// many squares lie on it now.
void Form28::direSpostamento() {
  if (QuanteUnita == 0)
    announce("La striscia ora è vuota.");
  else if (QuanteUnita == 1)
    announce("Sulla striscia ora c'è 1 quadratino.");
  else
    announce("Sulla striscia ora ci sono " + std::to_string(QuanteUnita) + " quadratini.");
}

void Form28::onDrop(const ControlId& dragged, const ControlId& target) {
  if (dragged.name != kQuadretto) return;
  // A drop on anything else, another square included, leaves the square where it was.
  if (target.name == kNastro)
    sulNastro(dragged.index);
  else if (target.name == kCestino)
    nelCestino(dragged.index);
}

void Form28::onOwnClick(const ControlId& id) {
  if (id.name == "BottoneConferma") {
    conferma();
  } else if (id.name == kQuadretto) {
    // The keyboard's way: Space on a square moves it across.
    if (Posto(id.index) == kNelCestino)
      sulNastro(id.index);
    else
      nelCestino(id.index);
  }
}

void Form28::AbilitaRisposta(bool abilitata) { control("BottoneConferma").enabled = abilitata; }

void Form28::conferma() {
  if (QuanteUnita == ctx.stato.NumeroCorrente)
    RispostaEsatta();
  else
    RispostaErrata();
}

}  // namespace quorina
