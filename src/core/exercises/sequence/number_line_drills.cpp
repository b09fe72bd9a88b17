#include "core/exercises/sequence/number_line_drills.h"

#include <cmath>
#include <vector>

#include "core/frame/annunci.h"
#include "core/frame/frasi.h"
#include "core/frame/riga_di.h"
#include "core/frame/risposte.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr Color kSfondo = 0xC04000;  // the line's screen keeps one background
constexpr Color kNero = 0x000000;
constexpr Color kRosso = 0xFF0000;
constexpr int kPasso = 840;  // between two ticks
constexpr int kBase = 3885;  // the base line, where every tick ends
constexpr int kCimaTacca = 3570;
constexpr int kSpessore = 3;
constexpr int kDaTrovare = 5;  // ticks asked on one line
// The taller end ticks and their numbers.
constexpr int kCimaTaccaAlta = 3360;
constexpr int kCimaNumeriAlti = 2835;
constexpr int kRientroNumeriAlti = 105;
constexpr double kPuntiNumeriAlti = 18;

const std::vector<LineaGraduataConfig>& configs() {
  static const std::vector<LineaGraduataConfig> rows = {
      {"Form23", 11, false, 525, 8925, 3255, 90, 12, true, {3240, 4560, 2955, 1065}},
      {"Form24", 6, true, 2685, 6960, 3045, 105, 14.25, false, {3255, 4620, 2955, 1065}},
  };
  return rows;
}

// A tick number, sized to its text from its left edge. `at` holds room for
// the widest caption, " 10", as Arial is about 0.56 em a digit and 0.28 em a blank.
Control numeroTacca(int tacca, int left, int cima, double punti) {
  const int em = static_cast<int>(std::lround(punti * 20));
  Control c = label({"Label3", tacca}, "0", {left, cima, em * 140 / 100, em * 115 / 100}, arial(punti));
  c.align = Align::Center;
  c.autoSize = true;
  c.visible = false;
  return c;
}

}  // namespace

const LineaGraduataConfig& ConfigLineaGraduata(const std::string& schermata) {
  return RigaDi(configs(), schermata, "a number-line drill");
}

LineaGraduata::LineaGraduata(Contesto& contesto, const std::string& schermata)
    : SchermataTesto(contesto, schermata, ConfigLineaGraduata(schermata).risposta, arial(24), false),
      config_(ConfigLineaGraduata(schermata)) {
  properties().background = kSfondo;
  add(line({"Line1"}, config_.x0, kBase, config_.fineLinea, kBase, kSpessore)).lineColor = kNero;
  const int ultima = config_.tacche - 1;
  for (int i = 0; i < config_.tacche; ++i) {
    const int x = config_.x0 + kPasso * i;
    const bool alta = config_.estremiAlti && (i == 0 || i == ultima);
    Control& tacca = add(line({"Line2", i}, x, alta ? kCimaTaccaAlta : kCimaTacca, x, kBase, kSpessore));
    tacca.lineColor = alta ? kRosso : kNero;  // design colours; every new line paints them black
    add(alta ? numeroTacca(i, x - kRientroNumeriAlti, kCimaNumeriAlti, kPuntiNumeriAlti)
             : numeroTacca(i, x - config_.rientroNumeri, config_.cimaNumeri, config_.puntiNumeri));
  }
}

bool LineaGraduata::rossa(int tacca) const { return control("Line2", tacca).lineColor == kRosso; }

bool LineaGraduata::numerata(int tacca) const { return control("Label3", tacca).visible; }

void LineaGraduata::colora(int tacca, Color colore) {
  control("Line2", tacca).lineColor = colore;
  nomina(tacca);
}

void LineaGraduata::numera(int tacca) {
  Control& numero = control("Label3", tacca);
  numero.caption = TestoNumero(tacca + NumeroIniziale);
  numero.visible = true;
  nomina(tacca);
}

void LineaGraduata::nomina(int tacca) {
  std::string nome = "tacca";
  if (numerata(tacca))
    nome += " del numero " + SenzaSpazi(control("Label3", tacca).caption);
  else if (rossa(tacca))
    nome += " rossa, da trovare";
  control("Line2", tacca).accessibleName = nome;
}

// Where the written numbers stand and which tick is asked, counted from the
// left as a child counts the ticks by eye; the number asked is never said.
std::string LineaGraduata::DomandaParlata() const {
  const auto sulla = [](int tacca) {
    const std::string ordinale = Ordinale(tacca + 1);
    const bool vocale = std::string("aeiou").find(ordinale.front()) != std::string::npos;
    return (vocale ? "sull'" : "sulla ") + ordinale + " tacca";
  };
  std::string frase;
  for (int i = 0; i < config_.tacche; ++i) {
    if (!numerata(i)) continue;
    frase += "Il numero " + SenzaSpazi(control("Label3", i).caption) + " è " + sulla(i) + ". ";
  }
  return frase + "Che numero va " + sulla(TaccaChiesta) + ", quella rossa?";
}

void LineaGraduata::NuovoEsercizio() {
  TaccheTrovate = 0;
  for (int i = 0; i < config_.tacche; ++i) {
    control("Label3", i).visible = false;
    colora(i, kNero);
  }
  // The reference tick, numbered; then the line's first number.
  TaccaChiesta = static_cast<std::int16_t>(ctx.random.draw(config_.tacche));
  if (config_.inizioCasuale) NumeroIniziale = static_cast<std::int16_t>(ctx.random.draw(6));
  colora(TaccaChiesta, kRosso);
  numera(TaccaChiesta);
  ColoraLinea();
}

// Red ticks are drawn again: only a black tick is asked. One is always left,
// since a line asks five of at least six ticks and the reference is one.
void LineaGraduata::ColoraLinea() {
  do {
    TaccaChiesta = static_cast<std::int16_t>(ctx.random.draw(config_.tacche));
  } while (rossa(TaccaChiesta));
  colora(TaccaChiesta, kRosso);
  PreparaRisposta();
  DomandaCambiata();
}

bool LineaGraduata::Esatta(const std::string& testo) {
  return NumeroUguale(LeggiNumero(testo), TaccaChiesta + NumeroIniziale);
}

// The wait, or the next line, comes only once five ticks are found.
void LineaGraduata::RispostaEsatta() {
  numera(TaccaChiesta);
  ContaEsatta();
  if (++TaccheTrovate < kDaTrovare)
    ColoraLinea();
  else
    AttendiOProsegui();
}

}  // namespace quorina
