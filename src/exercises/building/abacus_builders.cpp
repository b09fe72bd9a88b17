/*
 * Builds screens on which a number is shown in words and the child forms it with beads on one or
 * two rods. The constructor lays out the controls from a config row; NuovoEsercizio then draws a
 * number, empties the rods and writes its name. Mouse presses on a rod's button change that rod's
 * count and show or hide a bead, and conferma compares QuanteUnita and QuanteDecine, not the beads
 * themselves, with the number.
 */
#include "exercises/building/abacus_builders.h"

#include <vector>

#include "frame/riga_di.h"
#include "frame/tavolozza.h"
#include "ui/controls.h"
#include "words/numero_in_lettere.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kPassoPerle = 420;  // beads overlap by 15 twips
constexpr Color kBlue = 0x0000FF;
constexpr Color kRed = 0xFF0000;

constexpr AstaAbaco kDecine12{
    "pal_da", "Bot_da", "da", 1, 2, {2835, 5250, 540, 435}, kRed, {2640, 5760, 975, 735}, 3100, 1260, 5700};

const std::vector<CostruttoreAbacoConfig>& configs() {
  static const std::vector<CostruttoreAbacoConfig> rows = {
      {"Form4",
       10,
       {"pal_u", "Bot_u", "u", 2, 9, {3060, 4770, 435, 435}, kBlue, {2760, 5280, 975, 735}, 3285, 720, 5160},
       nullptr,
       {360, 120, 6135, 615},
       {120, 5160, 2175, 855},
       {7200, 3840, 1905, 990},
       {7245, 2760, 1905, 990}},
      {"Form12",
       11,
       {"pal_u", "Bot_u", "u", 2, 9, {4620, 5250, 435, 435}, kBlue, {4320, 5760, 975, 735}, 4850, 1200, 5640},
       &kDecine12,
       {240, 240, 6135, 615},
       {120, 5400, 2175, 855},
       {7245, 4440, 1905, 990},
       {7200, 3360, 1905, 990}},
  };
  return rows;
}

}  // namespace

const CostruttoreAbacoConfig& ConfigCostruttoreAbaco(const std::string& schermata) {
  return RigaDi(configs(), schermata, "an abacus builder");
}

CostruttoreAbaco::CostruttoreAbaco(Contesto& contesto, const std::string& schermata)
    : SchermataEsercizio(contesto, schermata), config_(ConfigCostruttoreAbaco(schermata)) {
  aggiungiAsta(config_.unita);
  if (config_.decine) aggiungiAsta(*config_.decine);
  add(label({"EtichettaNumero"}, "Forma il numero", config_.etichetta, sansSerif(18)));
  add(label({"Label3"}, "Click sinistro per inserire le palline, click destro per toglierle.",
            config_.istruzione, sansSerif()));
  add(pictureButton({"BottoneConferma"}, "Conferma", "spunta_rossa", config_.conferma, arial(14.25)));
  add(pictureButton({"Bot_ricomincia"}, "Ricomincia", "cestino_verde", config_.ricomincia, arial(14.25)));
}

void CostruttoreAbaco::aggiungiAsta(const AstaAbaco& asta) {
  // The wire goes in before the beads: both lie in the lower layer, where a later row covers an
  // earlier one.
  add(line({"FiloAbaco", asta.filo}, asta.x, asta.y1, asta.x, asta.y2, 3));
  for (int i = 0; i < asta.limite; ++i) {
    Rect at = asta.primaPerla;
    // Bead 0 is the lowest and each next one sits higher: from a first top of 4770, bead 2 lies at
    // 4770 - 840 = 3930.
    at.top -= kPassoPerle * i;
    add(shape({asta.perle, i}, ShapeKind::Circle, at, asta.colore));
  }
  Control& bottone = add(button({asta.bottone}, asta.didascalia, asta.pulsante, arial(24)));
  bottone.mouseDownOnly = true;
}

void CostruttoreAbaco::svuota() {
  QuanteUnita = 0;
  QuanteDecine = 0;
  // The list holds pointers because a screen without a tens rod has a null decine.
  for (const AstaAbaco* asta : {&config_.unita, config_.decine}) {
    if (!asta) continue;
    for (int i = 0; i < asta->limite; ++i) control(asta->perle, i).visible = false;
  }
}

void CostruttoreAbaco::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  ctx.stato.NumeroCorrente = static_cast<std::int16_t>(ctx.random.draw(config_.quantiNumeri));
  svuota();
  control("EtichettaNumero").caption = NumeroInLettere(ToFixedPoint(ctx.stato.NumeroCorrente));
}

void CostruttoreAbaco::AzzeraVariabili() {
  QuanteUnita = 0;
  QuanteDecine = 0;
}

void CostruttoreAbaco::AbilitaRisposta(bool abilitata) { control("BottoneConferma").enabled = abilitata; }

void CostruttoreAbaco::Avanti() {
  NuovoEsercizio();
  control("BottoneConferma").enabled = true;
  control("BottoneAvanti").enabled = false;
}

void CostruttoreAbaco::onOwnClick(const ControlId& id) {
  if (id.name == "BottoneConferma")
    conferma();
  else if (id.name == "Bot_ricomincia")
    svuota();
}

void CostruttoreAbaco::onMouseDown(const ControlId& id, int button) {
  if (id.name == config_.unita.bottone)
    muovi(config_.unita, QuanteUnita, button);
  else if (config_.decine && id.name == config_.decine->bottone)
    muovi(*config_.decine, QuanteDecine, button);
}

// The left button puts a bead on top of the pile, any other takes the top one off.
void CostruttoreAbaco::muovi(const AstaAbaco& asta, std::int16_t& quante, int button) {
  // quante is both the number of beads on the rod and the index of the next hidden one, so a bead
  // is shown before counting up and hidden after counting down. With 3 beads, 0 to 2 show; a left
  // press shows bead 3 and makes the count 4, and a right press then returns it to 3 and hides
  // bead 3.
  if (button == kLeftButton) {
    if (quante >= asta.limite) return;
    control(asta.perle, quante).visible = true;
    ++quante;
  } else {
    if (quante <= 0) return;
    --quante;
    control(asta.perle, quante).visible = false;
  }
}

void CostruttoreAbaco::conferma() {
  // One ten and two units make 10 + 2 = 12. Without a tens rod QuanteDecine stays 0, so the units
  // alone must match.
  if (QuanteDecine * 10 + QuanteUnita == ctx.stato.NumeroCorrente)
    RispostaEsatta();
  else
    RispostaErrata();
}

}  // namespace quorina
