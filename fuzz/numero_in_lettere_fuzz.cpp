// NumeroInLettere on any 64-bit value: never crashes, always gives capital
// letters, ignores fractions, and within 0..999 999 999 999 agrees with a
// second namer written group by group.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/words/numero_in_lettere.h"

namespace {

// The index is the number itself. Entry 0 is empty, so a round hundred or a round ten gets no
// units word: 300 gives "TRE" + "CENTO" + "".
constexpr std::array<const char*, 21> kUpToTwenty = {
    "",       "UNO",         "DUE",      "TRE",        "QUATTRO", "CINQUE",  "SEI",         "SETTE",
    "OTTO",   "NOVE",        "DIECI",    "UNDICI",     "DODICI",  "TREDICI", "QUATTORDICI", "QUINDICI",
    "SEDICI", "DICIASSETTE", "DICIOTTO", "DICIANNOVE", "VENTI"};
// Entries 0 and 1 only hold the places, because UpToThousand looks up tens only for a rest above
// 20.
constexpr std::array<const char*, 10> kTens = {"",          "",         "VENTI",    "TRENTA",  "QUARANTA",
                                               "CINQUANTA", "SESSANTA", "SETTANTA", "OTTANTA", "NOVANTA"};

// Takes 0 to 999; 0 gives an empty string.
std::string UpToThousand(std::int64_t n) {
  std::string s;
  const std::int64_t hundreds = n / 100;
  const std::int64_t rest = n % 100;
  if (hundreds == 1) s = "CENTO";
  if (hundreds > 1) s = std::string(kUpToTwenty[hundreds]) + "CENTO";
  if (rest <= 20) return s + kUpToTwenty[rest];
  std::string tens = kTens[rest / 10];
  const std::int64_t units = rest % 10;
  // The tens word drops its last vowel before UNO and OTTO: 28 gives "VENT" + "OTTO". CENTO keeps
  // its own, so 108 gives "CENTOOTTO".
  if (units == 1 || units == 8) tens.pop_back();
  return s + tens + kUpToTwenty[units];
}

// Four groups of three digits cover whole up to 999 999 999 999; the % 1000 would drop anything
// higher. 21 001 splits into 21 and 1, giving "VENTUNOMILA" + "UNO".
std::string Reference(std::int64_t whole) {
  struct Group {
    std::int64_t size;
    const char* one;
    const char* many;
  };
  const Group groups[] = {{1000000000, "UNMILIARDO", "MILIARDI"},
                          {1000000, "UNMILIONE", "MILIONI"},
                          {1000, "MILLE", "MILA"},
                          {1, "UNO", ""}};
  std::string name;
  for (const Group& g : groups) {
    const std::int64_t v = whole / g.size % 1000;
    if (v == 1) name += g.one;
    if (v > 1) name += UpToThousand(v) + g.many;
  }
  return name.empty() ? "ZERO" : name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int64_t numero = 0;
  // Input shorter than 8 bytes leaves the other bytes of numero at zero; bytes past the eighth are
  // ignored.
  std::memcpy(&numero, data, size < sizeof numero ? size : sizeof numero);

  const std::string name = quorina::NumeroInLettere(numero);
  if (name.empty() || name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) std::abort();

  if (numero >= 0) {
    // numero counts steps of 1/kFixedPointOne, so taking the remainder away leaves the same whole
    // part, which must get the same name.
    const std::int64_t fraction = numero % quorina::kFixedPointOne;
    if (quorina::NumeroInLettere(numero - fraction) != name) std::abort();
    const std::int64_t whole = numero / quorina::kFixedPointOne;
    if (whole <= 999999999999 && name != Reference(whole)) {
      std::fprintf(stderr, "%lld: \"%s\", expected \"%s\"\n", static_cast<long long>(whole), name.c_str(),
                   Reference(whole).c_str());
      std::abort();
    }
  } else if (name != "ZERO") {
    // Any value below zero must be named "ZERO".
    std::abort();
  }
  return 0;
}
