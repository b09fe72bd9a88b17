#pragma once
// The quantity pieces, alike on every screen: blue unit squares and red ten
// bars (filled rectangles), blue unit beads and red ten beads; and the rules
// that show a number with them.

#include <string>

#include "core/model/control.h"
#include "core/model/screen.h"

namespace quorina {

inline constexpr ui::Color kBluUnita = 0x0000FF;
inline constexpr ui::Color kRossoDecine = 0xFF0000;

// Unita(indice): a unit square, 540 twips a side.
ui::Control Quadretto(int indice, int left, int top);
// Decine(indice): a ten bar, 4845 by 540 twips.
ui::Control Barra(int indice, int left, int top);
// A bead of an abacus: blue on the units rod, red on the tens rod.
ui::Control Pallina(ui::ControlId id, ui::Rect at, bool decina);
// The button under a rod: what a screen reader calls it.
inline constexpr const char* kNomeAstaUnita = "unità";
inline constexpr const char* kNomeAstaDecine = "decine";

// A kind of piece as a child counts it: one, and many.
struct NomePezzo {
  const char* uno;
  const char* tanti;
};
inline constexpr NomePezzo kNomeQuadratino{"quadratino", "quadratini"};
inline constexpr NomePezzo kNomeBarraDieci{"barra da dieci", "barre da dieci"};
inline constexpr NomePezzo kNomePallinaUnita{"pallina delle unità", "palline delle unità"};
inline constexpr NomePezzo kNomePallinaDecine{"pallina delle decine", "palline delle decine"};

// How many pieces there are now, tens first as a number is read, each kind
// only if there is one: "Ora ci sono 1 barra da dieci e 3 quadratini.",
// "Ora c'è 1 quadratino." (`ora`: "Ora", or where, "Sull'abaco ora"); with
// none at all, `vuoto`.
std::string FraseQuantiPezzi(const char* ora, int decine, NomePezzo nomeDecine, int unita,
                             NomePezzo nomeUnita, const char* vuoto);

// Hides the first `quanti` members of a control array, in index order.
void NascondiPezzi(ui::Screen& screen, const char* pezzi, int quanti);
// Shows a number as ten pieces, then unit pieces, each from index 0 upward:
// ten is one ten piece and no unit piece.
void MostraDecineEUnita(ui::Screen& screen, const char* decine, const char* unita, int numero);

}  // namespace quorina
