#include "core/words/numero_in_lettere.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorina {

namespace {

// Entry k + 1 names k (0..20), entry t + 19 names the tens t × 10 (2..9).
// Entry 1 is empty: the name of 0 inside a longer name. 0, 29 and 30 are unused.
constexpr std::array<std::string_view, 31> kParoleNumeri = {
    "",          "",         "UNO",         "DUE",      "TRE",        "QUATTRO", "CINQUE",  "SEI",
    "SETTE",     "OTTO",     "NOVE",        "DIECI",    "UNDICI",     "DODICI",  "TREDICI", "QUATTORDICI",
    "QUINDICI",  "SEDICI",   "DICIASSETTE", "DICIOTTO", "DICIANNOVE", "VENTI",   "TRENTA",  "QUARANTA",
    "CINQUANTA", "SESSANTA", "SETTANTA",    "OTTANTA",  "NOVANTA",    "",        "",
};

// Fixed-point value of 1000^g for the groups g = 0 (units) .. 3 (milliards).
constexpr std::array<FixedPoint, 4> kGroupUnit = {
    kFixedPointOne,
    kFixedPointOne * 1000,
    kFixedPointOne * 1000 * 1000,
    kFixedPointOne * 1000 * 1000 * 1000,
};

// Out-of-range numbers may ask for entries past the table: they read as empty.
std::string_view Parola(std::int64_t entry) {
  return entry >= 0 && entry < static_cast<std::int64_t>(kParoleNumeri.size()) ? kParoleNumeri[entry] : "";
}

// Elisions cut letters just written; with empty entries there may be fewer.
void CutEnd(std::string& s, std::size_t count) { s.resize(s.size() - std::min(count, s.size())); }

// Names a group of three digits (1..999, more only past the range).
void NameGroup(std::int64_t v, std::string& s) {
  std::int64_t r = v;
  if (r > 99) {
    const std::int64_t c = r / 100;
    r -= 100 * c;
    if (c != 1) s += Parola(c + 1);
    s += "CENTO";
  }
  if (r <= 20) {
    s += Parola(r + 1);
    return;
  }
  const std::int64_t d = r / 10;
  s += Parola(d + 19);
  r -= 10 * d;
  if (r == 1 || r == 8) CutEnd(s, 1);  // "VENTUNO", "TRENTOTTO"
  s += Parola(r + 1);
}

// Appends the word of group g; a group worth 1 loses the "UNO" just written.
void AddGroupWord(int g, std::int64_t v, std::string& s) {
  switch (g) {
    case 1:
      if (v == 1) {
        CutEnd(s, 3);
        s += "MILLE";
      } else {
        s += "MILA";
      }
      break;
    case 2:
      if (v == 1) {
        CutEnd(s, 3);
        s += "UNMILIONE";
      } else {
        s += "MILIONI";
      }
      break;
    case 3:
      // The milliards come first, so s holds only this group's "UNO".
      if (v == 1) {
        s = "UNMILIARDO";
      } else {
        s += "MILIARDI";
      }
      break;
    default:
      break;
  }
}

}  // namespace

std::string NumeroInLettere(FixedPoint numero) {
  std::string s;
  for (int g = 3; g >= 0; --g) {
    const FixedPoint unit = kGroupUnit[g];
    // Truncating division: v × unit never exceeds numero, so nothing overflows.
    const std::int64_t v = numero / unit;
    if (v <= 0) continue;
    NameGroup(v, s);
    AddGroupWord(g, v, s);
    numero -= v * unit;
  }
  return s.empty() ? "ZERO" : s;
}

}  // namespace quorina
