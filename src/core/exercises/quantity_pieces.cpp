/*
 * Makes the pieces that stand for a number and words their count as an Italian sentence. The
 * functions keep no state of their own: a screen hides its pieces with NascondiPezzi, then shows a
 * number with MostraDecineEUnita, which never hides a piece itself.
 */
#include "core/exercises/quantity_pieces.h"

#include "core/model/controls.h"

namespace quorina {

// Pieces are named, so that a screen reader can count them as a child counts them by eye.
ui::Control Quadretto(int indice, int left, int top) {
  ui::Control c = ui::shape({"Unita", indice}, ui::ShapeKind::Rectangle, {left, top, 540, 540}, kBluUnita);
  c.accessibleName = kNomeQuadratino.uno;
  return c;
}

ui::Control Barra(int indice, int left, int top) {
  ui::Control c =
      ui::shape({"Decine", indice}, ui::ShapeKind::Rectangle, {left, top, 4845, 540}, kRossoDecine);
  c.accessibleName = kNomeBarraDieci.uno;
  return c;
}

ui::Control Pallina(ui::ControlId id, ui::Rect at, bool decina) {
  ui::Control c = ui::shape(std::move(id), ui::ShapeKind::Circle, at, decina ? kRossoDecine : kBluUnita);
  c.accessibleName = decina ? kNomePallinaDecine.uno : kNomePallinaUnita.uno;
  return c;
}

std::string FraseQuantiPezzi(const char* ora, int decine, NomePezzo nomeDecine, int unita,
                             NomePezzo nomeUnita, const char* vuoto) {
  if (decine <= 0 && unita <= 0) return vuoto;
  const auto quanti = [](int n, NomePezzo nome) {
    return std::to_string(n) + " " + (n == 1 ? nome.uno : nome.tanti);
  };
  std::string pezzi;
  if (decine > 0) pezzi = quanti(decine, nomeDecine);
  if (decine > 0 && unita > 0) pezzi += " e ";
  if (unita > 0) pezzi += quanti(unita, nomeUnita);
  // The verb agrees with the pieces counted together, not with each kind: one bar alone takes
  // "c'è", one bar and one square take "ci sono".
  const bool unoSolo = decine + unita == 1;
  return std::string(ora) + (unoSolo ? " c'è " : " ci sono ") + pezzi + ".";
}

void NascondiPezzi(ui::Screen& screen, const char* pezzi, int quanti) {
  for (int i = 0; i < quanti; ++i) screen.control(pezzi, i).visible = false;
}

// For 23 this shows tens 0 and 1, then units 0 to 2; for zero or less, nothing. The arrays must be
// long enough for the number, and below 10 the tens array is not touched.
void MostraDecineEUnita(ui::Screen& screen, const char* decine, const char* unita, int numero) {
  int resto = numero;
  for (int i = 0; resto >= 10; ++i, resto -= 10) screen.control(decine, i).visible = true;
  for (int i = 0; resto >= 1; ++i, resto -= 1) screen.control(unita, i).visible = true;
}

}  // namespace quorina
