#include "core/exercises/building/unit_square_builders.h"

#include <vector>

#include "core/exercises/quantity_pieces.h"
#include "core/frame/riga_di.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kQuadretti = 9;
constexpr int kBarre = 2;

// Form1: three columns of three, filled down each column, 840 twips apart.
Punto grigliaTrePerTre(int i) { return {1320 + 840 * (i / 3), 2040 + 840 * (i % 3)}; }

// Form9: a column of five and a column of four, 630 twips apart.
Punto colonneCinqueEQuattro(int i) {
  if (i < 5) return {5145, 2625 + 630 * i};
  return {5775, 2625 + 630 * (i - 5)};
}

// Form9's bars lie left of the squares, at the height of their first two rows.
constexpr Punto kBarre9{105, 2625};

const std::vector<CostruttoreQuadrettiConfig>& configs() {
  static const std::vector<CostruttoreQuadrettiConfig> rows = {
      {"Form1",
       10,
       false,
       grigliaTrePerTre,
       {7100, 1080, 1900, 750},
       {7100, 2040, 1900, 750},
       {7100, 3000, 1900, 750},
       {}},
      {"Form9",
       11,
       true,
       colonneCinqueEQuattro,
       {7245, 540, 1905, 750},
       {7245, 1485, 1905, 750},
       {7245, 2640, 1905, 750},
       {7245, 3480, 1905, 750}},
  };
  return rows;
}

// A plain button painted in the colour of the pieces it adds.
Control bottonePezzo(const char* nome, const char* didascalia, Rect at, Color colore) {
  Control c = button({nome}, didascalia, at, arial(14.25));
  c.backColor = colore;
  return c;
}

}  // namespace

const CostruttoreQuadrettiConfig& ConfigCostruttoreQuadretti(const std::string& schermata) {
  return RigaDi(configs(), schermata, "a unit-square builder");
}

CostruttoreQuadretti::CostruttoreQuadretti(Contesto& contesto, const std::string& schermata)
    : CostruttoreNumero(
          contesto, schermata, ConfigCostruttoreQuadretti(schermata).quantiNumeri,
          {"Unita", kQuadretti, kNomeQuadratino},
          {"Decine", ConfigCostruttoreQuadretti(schermata).decine ? kBarre : 0, kNomeBarraDieci},
          "BottoneRicomincia",
          {"Ora", ConfigCostruttoreQuadretti(schermata).decine ? "Ora non ci sono né barre né quadratini."
                                                               : "Ora non ci sono quadratini."}),
      config_(ConfigCostruttoreQuadretti(schermata)) {
  for (int i = 0; i < kQuadretti; ++i) {
    const Punto at = config_.quadretto(i);
    add(Quadretto(i, at.left, at.top));
  }
  if (config_.decine)
    for (int i = 0; i < kBarre; ++i) add(Barra(i, kBarre9.left, kBarre9.top + 630 * i));
  aggiungiComandi({210, 1470, 4935, 375}, arial(15.75), config_.conferma, config_.ricomincia);
  add(bottonePezzo("BottoneUnita", "Unità", config_.unita, kBluUnita));
  if (config_.decine) add(bottonePezzo("BottoneDecine", "Decine", config_.bottoneDecine, kRossoDecine));
  // The child builds first: the keyboard starts on "Unità", not on "Ricomincia" above it.
  properties().firstFocus = {"BottoneUnita"};
}

void CostruttoreQuadretti::onOwnClick(const ControlId& id) {
  if (id.name == "BottoneUnita")
    Aggiungi(Pezzo::Unita);
  else if (id.name == "BottoneDecine")
    Aggiungi(Pezzo::Decine);
  else
    CostruttoreNumero::onOwnClick(id);
}

}  // namespace quorina
