#include "core/exercises/operations/number_bar_drills.h"

#include <array>
#include <vector>

#include "core/frame/riga_di.h"
#include "core/frame/tavolozza.h"
#include "core/model/controls.h"

namespace quorina {

using namespace ui;

namespace {

constexpr int kUnita = 400;  // twips per unit, for the bars and the help squares
constexpr int kSinistra = 400;
constexpr int kTopParti = 1600;
constexpr int kTopTutto = 2000;
constexpr int kAltezzaBarra = 330;
constexpr int kTopAiutoParti = 2800;
constexpr int kTopAiutoTutto = 3200;
constexpr int kQuadretti = 21;  // help squares in each row's control array

constexpr std::array<const char*, 3> kBarre = {"n1", "n2", "n3"};
constexpr std::array<Color, 3> kColoriBarre = {0xFFFF00, 0x00FF00, 0xFF0000};
constexpr std::array<const char*, 3> kFile = {"aiuto1", "aiuto2", "aiuto3"};
constexpr std::array<Color, 3> kColoriFile = {0xFFFF80, 0x00FF00, 0xFF0000};

// One kind of question, with the numbers named A (first part), B (second
// part) and N (the whole): what each bar is labelled, '?' for the missing
// one, and the sentence "x op y = answer".
struct Tipo {
  std::array<char, 3> barre;
  char primo;
  const char* segno;
  char secondo;
  char risposta;
};

constexpr std::array<Tipo, 3> kTipi = {{
    {{'A', 'B', '?'}, 'A', " + ", 'B', 'N'},
    {{'A', '?', 'N'}, 'N', " - ", 'A', 'B'},
    {{'?', 'B', 'N'}, 'N', " - ", 'B', 'A'},
}};

const std::vector<BarreNumericheConfig>& configs() {
  static const std::vector<BarreNumericheConfig> rows = {
      // clang-format off
      {"Form20", 1, 1, false, {1080, 2400, 3255, 615}, {1320, 5040, 2115, 960}, false,
       {{315, 1575}, {315, 1890}, {315, 2205}}, 3960},
      {"FormBarreSottraz", 2, 2, true, {1200, 2400, 5175, 615}, {1920, 5040, 2115, 960}, false,
       {{420, 1785}, {420, 2100}, {420, 2415}}, 3990},
      {"Form22", 1, 3, true, {1320, 2400, 5175, 615}, {2160, 5160, 2115, 960}, true,
       {{525, 1680}, {525, 1995}, {525, 2310}}, 3990},
      // clang-format on
  };
  return rows;
}

// Help squares are 405 twips wide, but for those of the first row from 4 to
// 17, which are 400.
int latoQuadretto(int fila, int i) { return fila == 0 && i >= 4 && i <= 17 ? 400 : 405; }

// What the help shows, in numbers, as the rows lie: the two parts side by
// side, the whole under them. The help shows the answer; so does this.
std::string FraseAiuto(int primaParte, int secondaParte, int totale) {
  const auto quanti = [](int n, const char* colore, const char* colori) {
    if (n == 0) return std::string("nessun ") + colore;
    return std::to_string(n) + " " + (n == 1 ? colore : colori);
  };
  return "Sotto le barre, i quadratini: sopra " + quanti(primaParte, "giallo", "gialli") + " e " +
         quanti(secondaParte, "verde", "verdi") + ", sotto " + quanti(totale, "rosso", "rossi") + ".";
}

}  // namespace

const BarreNumericheConfig& ConfigBarreNumeriche(const std::string& schermata) {
  return RigaDi(configs(), schermata, "a number-bar drill");
}

BarreNumeriche::BarreNumeriche(Contesto& contesto, const std::string& schermata)
    : SchermataBottoniNumero(contesto, schermata, 210, 3990), config_(ConfigBarreNumeriche(schermata)) {
  control("Bottone", 10).at.top = config_.topDieci;
  for (std::size_t i = 0; i < kBarre.size(); ++i) {
    const Punto at = config_.barre[i];
    Control& barra = add(label({kBarre[i]}, "Label3", {at.left, at.top, kUnita, kAltezzaBarra}, arial(12)));
    barra.transparent = false;
    barra.backColor = kColoriBarre[i];
    barra.border = true;
    barra.align = Align::Center;
  }
  Control& frase = add(label({"Label3"}, "", config_.frase, arial(14.25)));
  frase.visible = false;
  if (config_.lampada)
    add(pictureButton({"Command3D1"}, "Aiuto", "lampada", config_.aiuto, arial(14.25)));
  else
    add(button({"Command3D1"}, "Aiuto", config_.aiuto, arial(14.25)));
  // Placed when help shows them.
  for (std::size_t fila = 0; fila < kFile.size(); ++fila) {
    for (int i = 0; i < kQuadretti; ++i) {
      const int lato = latoQuadretto(static_cast<int>(fila), i);
      Control& q = add(label({kFile[fila], i}, " ", {0, 0, lato, lato}, sansSerif()));
      q.transparent = false;
      q.backColor = kColoriFile[fila];
      q.border = true;
      q.visible = false;
      q.accessibleName = "quadratino";
    }
  }
}

void BarreNumeriche::NuovoEsercizio() {
  CaricaColori(*this, ctx.random);
  for (const char* fila : kFile)
    for (int i = 0; i < kQuadretti; ++i) control(fila, i).visible = false;

  const int n = ctx.random.draw(10, 1);
  const int a = ctx.random.draw(n);
  const int b = n - a;
  Totale = static_cast<std::int16_t>(n);
  PrimaParte = static_cast<std::int16_t>(a);
  SecondaParte = static_cast<std::int16_t>(b);
  const int k =
      config_.quantiTipi == 1 ? config_.primoTipo : ctx.random.draw(config_.quantiTipi, config_.primoTipo);

  control("n1").at = {kSinistra, kTopParti, kUnita * a, kAltezzaBarra};
  control("n2").at = {kSinistra + kUnita * a, kTopParti, kUnita * b, kAltezzaBarra};
  control("n3").at = {kSinistra, kTopTutto, kUnita * n, kAltezzaBarra};

  const auto valore = [&](char lettera) { return lettera == 'A' ? a : lettera == 'B' ? b : n; };
  const Tipo& tipo = kTipi[static_cast<std::size_t>(k - 1)];
  for (std::size_t i = 0; i < kBarre.size(); ++i) {
    const char lettera = tipo.barre[i];
    Control& barra = control(kBarre[i]);
    barra.caption = lettera == '?' ? "?" : " " + std::to_string(valore(lettera));
    barra.accessibleName = lettera == '?' ? "barra da trovare" : "barra " + SenzaSpazi(barra.caption);
  }
  RispostaGiusta = static_cast<std::int16_t>(valore(tipo.risposta));
  frase_ = std::to_string(valore(tipo.primo)) + tipo.segno + std::to_string(valore(tipo.secondo)) + " = " +
           std::to_string(RispostaGiusta);
  if (config_.fraseSubito) control("Label3").caption = frase_;
}

// The two parts side by side make the whole under them; the one marked "?"
// is asked for.
std::string BarreNumeriche::DomandaParlata() const {
  const auto barra = [&](const char* nome) {
    const std::string numero = SenzaSpazi(control(nome).caption);
    return numero == "?" ? std::string("quale barra") : "la barra " + numero;
  };
  std::string frase =
      barra(kBarre[0]) + " e " + barra(kBarre[1]) + " insieme fanno " + barra(kBarre[2]) + "?";
  frase[0] = static_cast<char>(frase[0] - 'a' + 'A');
  return frase;
}

std::string BarreNumeriche::AttesaParlata() const { return FraseScritta(frase_); }

void BarreNumeriche::MostraAttesa() {
  Control& frase = control("Label3");
  if (!config_.fraseSubito) frase.caption = frase_;
  frase.visible = true;
}

void BarreNumeriche::Avanti() {
  ProssimaDomanda();
  control("BottoneAvanti").enabled = false;
  control("Label3").visible = false;
  AbilitaRisposta(true);
}

// Unlike the other screens, a fresh count comes with a fresh question.
void BarreNumeriche::AzzeraConteggio() {
  SchermataBottoniNumero::AzzeraConteggio();
  ProssimaDomanda();
}

void BarreNumeriche::Scelto(int numero) {
  if (numero == RispostaGiusta)
    RispostaEsatta();
  else
    RispostaErrata();
}

void BarreNumeriche::onAltroClick(const ControlId& id) {
  if (id.name == "Command3D1") Aiuto();
}

// Help costs one right answer, while there is one to take.
void BarreNumeriche::Aiuto() {
  if (ctx.stato.QuantiEsatti > 0) {
    --ctx.stato.QuantiEsatti;
    control("EtichettaEsatti").caption = TestoConteggio(ctx.stato.QuantiEsatti);
  }
  mostraQuadretti(kFile[0], PrimaParte, 0, kTopAiutoParti);
  mostraQuadretti(kFile[1], SecondaParte, PrimaParte, kTopAiutoParti);
  mostraQuadretti(kFile[2], Totale, 0, kTopAiutoTutto);
  announce(FraseAiuto(PrimaParte, SecondaParte, Totale) + " " +
           FraseConteggio(ctx.stato.QuantiEsatti, ctx.stato.QuantiErrati));
}

// Shows the first `quanti` squares of a row, the first one `primo` units in.
void BarreNumeriche::mostraQuadretti(const char* fila, int quanti, int primo, int top) {
  for (int i = 0; i < quanti; ++i) {
    Control& q = control(fila, i);
    q.at.left = kSinistra + kUnita * (primo + i);
    q.at.top = top;
    q.visible = true;
  }
}

}  // namespace quorina
