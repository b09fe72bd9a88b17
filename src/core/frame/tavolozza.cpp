/*
 * Gives a screen a random background from its own palette. The palettes are built once, on first
 * use, by laying a small variant over the standard colours; CaricaColori then looks up the screen
 * by name and draws one entry.
 */
#include "core/frame/tavolozza.h"

#include <map>

namespace quorina {

namespace {

constexpr Tavolozza kStandard = {
    0xFFC0C0, 0xFF8080, 0xFF0000, 0xFFC080, 0xFF8000, 0xFFFFC0,  //
    0xFFFF00, 0xC04000, 0x80FF80, 0x00C000, 0xC0FFFF, 0x00FFFF,  //
    0xC0C0FF, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0x0000FF, 0xFF00FF,
};

// The variants replace some of entries 3, 6, 10 and 17; 0 keeps the standard.
struct Variant {
  ui::Color entry3, entry6, entry10, entry17;
};

constexpr Variant kStandardVariant{0, 0, 0, 0};
constexpr Variant kNoBlue{0, 0, 0, 0xFFC0FF};
constexpr Variant kNoRedNoBlue{0xFFC0C0, 0, 0, 0xFFC0FF};
constexpr Variant kForm22{0xFFC0C0, 0x00FFFF, 0, 0xFFC0FF};
constexpr Variant kBars{0xFFC0C0, 0x00FFFF, 0xFFFF00, 0xFFC0FF};

// Entries count from 1 and the array from 0, so entry3 is t[2]. As 0 means "keep", black cannot be
// a replacement. With kForm22, t[2], t[5] and t[16] change while t[9] stays 0x00C000; 0xFFC0FF
// then fills three of the 18 places.
constexpr Tavolozza apply(Variant v) {
  Tavolozza t = kStandard;
  if (v.entry3) t[2] = v.entry3;
  if (v.entry6) t[5] = v.entry6;
  if (v.entry10) t[9] = v.entry10;
  if (v.entry17) t[16] = v.entry17;
  return t;
}

// The table is static and never changes after it is built, so the pointers TavolozzaDi hands out
// stay valid while the program runs.
const std::map<std::string, Tavolozza>& palettes() {
  static const std::map<std::string, Tavolozza> table = [] {
    const std::map<std::string, Variant> variants = {
        {"FormAvvio", kStandardVariant},
        {"FormMenu", kStandardVariant},
        {"Form15", kStandardVariant},
        {"Form16", kStandardVariant},
        {"Form18", kStandardVariant},
        {"Form25", kStandardVariant},
        {"Form26", kStandardVariant},
        {"Form27", kStandardVariant},
        {"Form1", kNoBlue},
        {"Form2", kNoBlue},
        {"Form3", kNoBlue},
        {"Form4", kNoBlue},
        {"Form5", kNoBlue},
        {"Form6", kNoBlue},
        {"Form28", kNoBlue},
        {"Form7", kNoRedNoBlue},
        {"Form8", kNoRedNoBlue},
        {"Form9", kNoRedNoBlue},
        {"Form10", kNoRedNoBlue},
        {"Form11", kNoRedNoBlue},
        {"Form12", kNoRedNoBlue},
        {"Form13", kNoRedNoBlue},
        {"Form14", kNoRedNoBlue},
        {"Form17", kNoRedNoBlue},
        {"Form19", kNoRedNoBlue},
        {"Form22", kForm22},
        {"Form20", kBars},
        {"FormBarreSottraz", kBars},
    };
    std::map<std::string, Tavolozza> built;
    for (const auto& [screen, variant] : variants) built[screen] = apply(variant);
    return built;
  }();
  return table;
}

}  // namespace

// Null for a name that is not in the table; callers must check for it.
const Tavolozza* TavolozzaDi(const std::string& screen) {
  const auto& table = palettes();
  auto it = table.find(screen);
  return it == table.end() ? nullptr : &it->second;
}

void CaricaColori(ui::Screen& screen, ui::Random& random) {
  const Tavolozza* tavolozza = TavolozzaDi(screen.name());
  // Without a palette the background stays and no random number is used up.
  if (!tavolozza) return;
  // Used directly as an index, so it has to lie between 0 and 17.
  const int k = random.draw(18);
  screen.properties().background = (*tavolozza)[static_cast<std::size_t>(k)];
}

}  // namespace quorina
