/*
 * Supplies the texts the child pastes and encodes single typed characters as UTF-8. One draw picks
 * a band in PastedText and a second a guess from 0 to 10; the text is then built from the target,
 * the guess, the table above the helpers, or further draws. All randomness comes from the caller's
 * generator, so the number and order of draws decide what a seed replays.
 */
#include "monkey/texts.h"

#include <array>
#include <string_view>

#include "core/words/numero_in_lettere.h"

namespace monkey {

namespace {

using namespace std::string_literals;

// Texts that trip readers of typed numbers and words.
const std::array kTricky = {
    ""s,
    " "s,
    "   "s,
    "\t"s,
    "\r\n"s,
    " 7 "s,
    "07"s,
    "7."s,
    ".5"s,
    "7.5"s,
    "7,5"s,
    "7a"s,
    "a7"s,
    "+4"s,
    "-3"s,
    "-"s,
    "."s,
    "1 0"s,
    "1e1"s,
    "1D1"s,
    "1e"s,
    "1e+"s,
    "&HA"s,
    "&hff"s,
    "&O17"s,
    "&H"s,
    "1e400"s,
    "-1e400"s,
    "1e-400"s,
    "&HFFFFFFFFFFFFFFFFFFFFFFFF"s,
    "&O7777777777777777777777777"s,
    "99999999999999999999999"s,
    "32767"s,
    "32768"s,
    "-32769"s,
    "sette"s,
    "Sette"s,
    " SETTE "s,
    "SETTE."s,
    "DICI ASSETTE"s,
    "ventuno"s,
    "à"s,
    "è é ì ò ù"s,
    "\xF0\x9F\x98\x80"s,                  // an emoji, four bytes
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"s,  // Hebrew, right to left
    "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"s,
    "\xE2\x80\x8F"
    "7"s,  // a right-to-left mark, then 7
    "\x01\x02\x1B\x7F"s,
    "7\0"s
    "8"s,  // an embedded NUL
    "\0"s,
    "\xFF\xFE\xC3"s,  // not UTF-8 at all
};

std::string randomBytes(std::mt19937_64& rng) {
  // Length 0 to 23, so the text may be empty; the bytes may include NULs and invalid UTF-8.
  std::string text(rng() % 24, '\0');
  for (char& c : text) c = static_cast<char>(rng() & 0xFF);
  return text;
}

// One megabyte: digits, blanks hiding a number at the very end, or letters.
std::string huge(std::mt19937_64& rng) {
  constexpr std::size_t kSize = std::size_t{1} << 20;
  switch (rng() % 3) {
    case 0:
      return std::string(kSize, '7');
    case 1:
      return std::string(kSize - 1, ' ') + "7";
    default:
      return std::string(kSize, 'a');
  }
}

std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string inWords(int number) { return quorina::NumeroInLettere(quorina::ToFixedPoint(number)); }

}  // namespace

std::string PastedText(std::mt19937_64& rng, int target) {
  const int pick = static_cast<int>(rng() % 1000);
  // Drawn even when the band ignores it; drawing it later would shift the sequence for every seed.
  const int guess = static_cast<int>(rng() % 11);
  // Limits are cumulative and must stay ascending: 250 gives 25%, 330 the next 8%, and only 998
  // and 999 reach the megabyte text.
  if (pick < 250) return std::to_string(target);
  if (pick < 330) return inWords(target);
  if (pick < 480) return std::to_string(guess);
  if (pick < 560) return inWords(guess);
  if (pick < 600) return lower(inWords(guess));
  if (pick < 950) return kTricky[rng() % kTricky.size()];
  if (pick < 998) return randomBytes(rng);
  return huge(rng);
}

std::string Utf8(char16_t unit) {
  const unsigned c = (unit >= 0xD800 && unit <= 0xDFFF) ? 0xFFFDu : unit;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // For example U+00E8 becomes C3 A8: 0xE8 >> 6 is 3, and the low six bits are 0x28.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes are enough, as one unit never exceeds 0xFFFF.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace monkey
