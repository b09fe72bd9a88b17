/*
 * Keeps the constant table of window and frame settings, one row for each exercise screen, and
 * hands rows out by screen name. CorniceDi is for callers that know the screen is an exercise and
 * throws if the name has no row; EsisteCornice answers the same question without throwing. Both
 * read the one table, which is built at the first request and not changed afterwards.
 */
#include "core/frame/cornice.h"

#include <vector>

#include "core/frame/riga_di.h"

namespace quorina {

namespace {

using ui::BorderStyle;
// Short names for the enum values, so that each table row fits on one line.
constexpr auto kNone = BorderStyle::None;
constexpr auto kLoad = Impostazione::AlCaricamento;
constexpr auto kActive = Impostazione::AllAttivazione;
constexpr auto kSplit = Impostazione::Divisa;
constexpr auto kBoth = Azzeramento::Entrambi;
constexpr auto kNo = Azzeramento::Nessuno;
constexpr auto kRight = Azzeramento::SoloEsatti;

// Score and icon positions shared by several screens.
constexpr Punteggio kTopLeft{{2370, 330}, {3210, 210}, {4530, 330}, {5490, 210}, {525, 105}};
// The five points follow the field order of Punteggio: label1, esatti, label2, errati, icone. In
// the three abacus layouts the label2 and errati points lie 720 below label1 and esatti, here 1560
// to 2280 and 1440 to 2160, so the two counts are stacked.
constexpr Punteggio kAbacusBuild{{7320, 1560}, {8160, 1440}, {7320, 2280}, {8160, 2160}, {7875, 510}};
constexpr Punteggio kAbacusSmall{{7440, 1200}, {8280, 1080}, {7440, 1920}, {8280, 1800}, {7755, 270}};
constexpr Punteggio kAbacusTen{{7440, 240}, {8280, 120}, {7440, 960}, {8280, 840}, {7875, 1470}};
// Here the two pairs stand side by side, the second 2400 further right. Form17 and Form18 repeat
// the first four points in their own rows with a different icon position, so a change here does
// not reach them.
constexpr Punteggio kWriting{{360, 360}, {1200, 240}, {2760, 360}, {3600, 240}, {5985, 105}};
// Used by the three number-bar screens, Form20, FormBarreSottraz and Form22; moving a point moves
// it on all of them.
constexpr Punteggio kBars{{3780, 435}, {4620, 315}, {5880, 420}, {6720, 300}, {7995, 195}};
constexpr Punteggio kLine{{7560, 960}, {8520, 840}, {7590, 1800}, {8430, 1680}, {3570, 525}};

// Values are matched to the fields of Cornice by position, so a new field must be added at the
// same place in every row. The two closing flags are the easiest to swap, as the compiler accepts
// either order. Form16, for example, ends in kLoad, kNo, false, true: all set-up steps run on
// load, neither counter is zeroed, "avanti" starts disabled and the window has the smiling icon.
const std::vector<Cornice>& table() {
  static const std::vector<Cornice> rows = {
      // clang-format off
      {"Form1", 9570, 6540, kNone, "", 7, 10, kTopLeft, {7100, 3960, 1900, 855}, kLoad, kBoth, false, true},
      {"Form2", 9570, 6540, kNone, "", 7, 10, kTopLeft, {6360, 3240, 1935, 975}, kActive, kBoth, false, true},
      {"Form3", 9570, 6540, kNone, "", 7, 10, kTopLeft, {6240, 3240, 1935, 975}, kActive, kBoth, false, true},
      {"Form4", 10695, 7365, kNone, "", 8, 10, kAbacusBuild, {7200, 4920, 1935, 975}, kLoad, kBoth, false, true},
      {"Form5", 10695, 7365, kNone, "", 8, 10, kAbacusSmall, {6000, 3840, 1935, 975}, kActive, kBoth, false, true},
      {"Form6", 10695, 7365, kNone, "", 8, 10, kAbacusSmall, {7200, 3600, 1935, 975}, kActive, kBoth, false, true},
      {"Form7", 9510, 6510, kNone, "", 8, 9, kWriting, {6360, 4200, 1935, 975}, kSplit, kBoth, false, true},
      {"Form8", 9510, 6510, kNone, "", 8, 9, kWriting, {5520, 3360, 1935, 975}, kSplit, kBoth, false, true},
      {"Form9", 9570, 6540, kNone, "", 7, 10, kTopLeft, {7200, 4440, 1935, 735}, kLoad, kBoth, false, true},
      {"Form10", 9570, 6540, kNone, "", 7, 10, kTopLeft, {6720, 3240, 1935, 975}, kActive, kBoth, false, true},
      {"Form11", 9570, 6540, kNone, "", 7, 10, kTopLeft, {5520, 3120, 1935, 975}, kActive, kBoth, false, true},
      {"Form12", 10695, 7365, kNone, "", 8, 10, kAbacusTen, {7200, 5640, 1935, 975}, kLoad, kBoth, false, true},
      {"Form13", 10695, 7365, kNone, "", 8, 10, kAbacusTen, {6120, 3840, 1935, 975}, kActive, kBoth, false, true},
      {"Form14", 10695, 7365, kNone, "", 8, 10, kAbacusTen, {7200, 3600, 1935, 975}, kActive, kBoth, false, true},
      {"Form15", 9765, 7410, kNone, "", 8, 10, {{7560, 960}, {8520, 840}, {7800, 1800}, {8640, 1680}, {840, 420}}, {7560, 4320, 1935, 975}, kLoad, kNo, true, true},
      {"Form16", 11895, 10305, BorderStyle::FixedDialog, "", 8, 9, {{6915, 1500}, {7755, 1380}, {6915, 2220}, {7755, 2100}, {7665, 315}}, {7080, 4680, 1935, 975}, kLoad, kNo, false, true},
      {"Form17", 10455, 7620, kNone, "Scrivi il numero in mezzo", 8, 10, {{360, 360}, {1200, 240}, {2760, 360}, {3600, 240}, {5775, 210}}, {6240, 3960, 1935, 975}, kSplit, kBoth, false, true},
      {"Form18", 9240, 6525, kNone, "Scrivi il numero seguente", 8, 10, {{360, 360}, {1200, 240}, {2760, 360}, {3600, 240}, {5880, 105}}, {6000, 3960, 1935, 975}, kSplit, kBoth, false, true},
      {"Form19", 9510, 6525, kNone, "Scrivi il numero precedente", 8, 10, {{150, 360}, {990, 240}, {2550, 360}, {3390, 240}, {5670, 105}}, {5880, 3960, 1935, 975}, kSplit, kBoth, false, true},
      {"Form20", 10020, 7155, BorderStyle::FixedSingle, "Trova il numero che manca", 8, 10, kBars, {6240, 4920, 1935, 975}, kLoad, kBoth, false, false},
      {"FormBarreSottraz", 10020, 7155, BorderStyle::FixedSingle, "Trova il numero che manca", 8, 10, kBars, {6360, 5160, 1935, 975}, kLoad, kBoth, true, false},
      {"Form22", 10020, 7155, BorderStyle::FixedSingle, "Trova il numero che manca", 8, 10, kBars, {6240, 5160, 1935, 975}, kLoad, kBoth, true, false},
      {"Form23", 11925, 10245, kNone, "", 8, 10, kLine, {6960, 4680, 1935, 975}, kActive, kNo, true, true},
      {"Form24", 11925, 10245, kNone, "", 8, 10, kLine, {6720, 4680, 1935, 975}, kActive, kNo, true, true},
      {"Form25", 9510, 6495, kNone, "Componi il 10", 8, 10, {{1680, 450}, {2520, 330}, {3780, 435}, {4620, 315}, {5895, 210}}, {5640, 3960, 1935, 975}, kLoad, kNo, false, true},
      {"Form26", 10275, 6885, kNone, "", 8, 10, {{675, 360}, {1515, 240}, {3075, 360}, {3915, 240}, {6090, 210}}, {6480, 4080, 1935, 975}, kSplit, kRight, false, true},
      {"Form27", 9495, 6885, kNone, "", 8, 11, {{465, 360}, {1305, 240}, {2865, 360}, {3705, 240}, {5880, 210}}, {6360, 3960, 1935, 975}, kSplit, kRight, false, true},
      {"Form28", 9570, 6540, kNone, "", 7, 10, kTopLeft, {7440, 4920, 1935, 975}, kLoad, kBoth, false, true},
      // clang-format on
  };
  // Handed out as const, which keeps the vector from growing; growth would invalidate the pointers
  // and references callers hold.
  return rows;
}

// Does the same scan as RigaDi but gives null for an unknown name, which lets EsisteCornice test a
// name without catching an exception. The comparison is exact, including upper and lower case.
const Cornice* find(const std::string& schermata) {
  for (const auto& row : table())
    if (schermata == row.schermata) return &row;
  return nullptr;
}

}  // namespace

const Cornice& CorniceDi(const std::string& schermata) {
  // The last argument only completes the error text, as in "Form99 is not an exercise screen".
  // PresentazioneDi looks names up in a table of its own, so a new exercise screen needs a row in
  // both.
  return RigaDi(table(), schermata, "an exercise screen");
}

// Use this first for a name that may belong to some other kind of screen.
bool EsisteCornice(const std::string& schermata) { return find(schermata) != nullptr; }

}  // namespace quorina
