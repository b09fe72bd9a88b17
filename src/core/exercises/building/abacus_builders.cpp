#include "core/exercises/building/abacus_builders.h"

#include <vector>

#include "core/exercises/quantity_pieces.h"
#include "core/frame/riga_di.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kPassoPerle = 420;  // beads overlap by 15 twips
constexpr const char* kTastiAsta = "Con la tastiera, più o spazio mette una pallina, meno o Canc la toglie.";

// clang-format off
constexpr AstaAbaco kDecine12{
    "pal_da", "Bot_da", "da", 1, 2, {2835, 5250, 540, 435}, kRossoDecine, {2640, 5760, 975, 735}, 3100, 1260, 5700};

const std::vector<CostruttoreAbacoConfig>& configs() {
  static const std::vector<CostruttoreAbacoConfig> rows = {
      {"Form4",
       10,
       {"pal_u", "Bot_u", "u", 2, 9, {3060, 4770, 435, 435}, kBluUnita, {2760, 5280, 975, 735}, 3285, 720, 5160},
       nullptr,
       {360, 120, 6135, 615},
       {120, 5160, 2175, 855},
       {7200, 3840, 1905, 990},
       {7245, 2760, 1905, 990}},
      {"Form12",
       11,
       {"pal_u", "Bot_u", "u", 2, 9, {4620, 5250, 435, 435}, kBluUnita, {4320, 5760, 975, 735}, 4850, 1200, 5640},
       &kDecine12,
       {240, 240, 6135, 615},
       {120, 5400, 2175, 855},
       {7245, 4440, 1905, 990},
       {7200, 3360, 1905, 990}},
  };
  // clang-format on
  return rows;
}

// The beads of a rod as pieces of the builder; a missing rod has none.
CostruttoreNumero::Pezzi Perle(const AstaAbaco* asta) {
  const NomePezzo parole = asta && asta->colore == kRossoDecine ? kNomePallinaDecine : kNomePallinaUnita;
  if (!asta) return {"", 0, parole};
  return {asta->perle, asta->limite, parole};
}

}  // namespace

const CostruttoreAbacoConfig& ConfigCostruttoreAbaco(const std::string& schermata) {
  return RigaDi(configs(), schermata, "an abacus builder");
}

CostruttoreAbaco::CostruttoreAbaco(Contesto& contesto, const std::string& schermata)
    : CostruttoreNumero(contesto, schermata, ConfigCostruttoreAbaco(schermata).quantiNumeri,
                        Perle(&ConfigCostruttoreAbaco(schermata).unita),
                        Perle(ConfigCostruttoreAbaco(schermata).decine), "Bot_ricomincia",
                        {"Sull'abaco ora", "L'abaco ora è vuoto."}),
      config_(ConfigCostruttoreAbaco(schermata)) {
  aggiungiAsta(config_.unita);
  if (config_.decine) aggiungiAsta(*config_.decine);
  aggiungiComandi(config_.etichetta, sansSerif(18), config_.conferma, config_.ricomincia);
  add(label({"Label3"}, "Click sinistro per inserire le palline, click destro per toglierle.",
            config_.istruzione, sansSerif()));
  // The child builds first: the keyboard starts on the leftmost rod, not on
  // "Ricomincia" above it.
  properties().firstFocus = {config_.decine ? config_.decine->bottone : config_.unita.bottone};
}

void CostruttoreAbaco::aggiungiAsta(const AstaAbaco& asta) {
  add(line({"FiloAbaco", asta.filo}, asta.x, asta.y1, asta.x, asta.y2, 3));
  for (int i = 0; i < asta.limite; ++i) {
    Rect at = asta.primaPerla;
    at.top -= kPassoPerle * i;
    Control& perla = add(Pallina({asta.perle, i}, at, asta.colore == kRossoDecine));
    perla.fill = asta.colore;
  }
  Control& bottone = add(button({asta.bottone}, asta.didascalia, asta.pulsante, arial(24)));
  bottone.accessibleName = asta.colore == kRossoDecine ? kNomeAstaDecine : kNomeAstaUnita;
  // The hint on the screen is for the mouse; a child at the keyboard hears its own.
  bottone.accessibleDescription = kTastiAsta;
  bottone.mouseDownOnly = true;
}

// The left button puts a bead on top of the rod's pile, any other takes the top one off.
void CostruttoreAbaco::onMouseDown(const ControlId& id, int button) {
  Pezzo pezzo;
  if (id.name == config_.unita.bottone)
    pezzo = Pezzo::Unita;
  else if (config_.decine && id.name == config_.decine->bottone)
    pezzo = Pezzo::Decine;
  else
    return;
  if (button == kLeftButton)
    Aggiungi(pezzo);
  else
    Togli(pezzo);
}

}  // namespace quorina
