/*
 * Lays out the unit squares and ten bars as indexed controls, and shows a number by making that
 * many of them visible.
 */
#include "exercises/quantity_pieces.h"

#include "ui/controls.h"

namespace quorina {

ui::Control Quadretto(int indice, int left, int top) {
  return ui::shape({"Unita", indice}, ui::ShapeKind::Rectangle, {left, top, 540, 540}, kBluUnita);
}

ui::Control Barra(int indice, int left, int top) {
  return ui::shape({"Decine", indice}, ui::ShapeKind::Rectangle, {left, top, 4845, 540}, kRossoDecine);
}

void NascondiPezzi(ui::Screen& screen, const char* pezzi, int quanti) {
  for (int i = 0; i < quanti; ++i) screen.control(pezzi, i).visible = false;
}

// Only switches pieces on, so earlier ones must be hidden first: 23 shows tens 0 and 1, then units
// 0 to 2.
void MostraDecineEUnita(ui::Screen& screen, const char* decine, const char* unita, int numero) {
  int resto = numero;
  for (int i = 0; resto >= 10; ++i, resto -= 10) screen.control(decine, i).visible = true;
  for (int i = 0; resto >= 1; ++i, resto -= 1) screen.control(unita, i).visible = true;
}

}  // namespace quorina
