#pragma once
// The quantity pieces, alike on every screen: blue unit squares and red ten
// bars (filled rectangles), blue unit beads and red ten beads; and the rules
// that show a number with them.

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

// Hides the first `quanti` members of a control array, in index order.
void NascondiPezzi(ui::Screen& screen, const char* pezzi, int quanti);
// Shows a number as ten pieces, then unit pieces, each from index 0 upward:
// ten is one ten piece and no unit piece.
void MostraDecineEUnita(ui::Screen& screen, const char* decine, const char* unita, int numero);

}  // namespace quorina
