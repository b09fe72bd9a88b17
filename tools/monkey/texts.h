#pragma once
// The texts the child pastes into answer boxes: plausible answers, tricky
// numbers, words in both cases, Unicode, control characters, embedded NULs,
// random bytes and a text of one megabyte.

#include <random>
#include <string>

namespace monkey {

// A text to paste. `target` is the number the open question is about: now and
// then the child "knows" the answer, so that right answers and the wait for
// "avanti" come up often.
std::string PastedText(std::mt19937_64& rng, int target);

// The UTF-8 bytes of one UTF-16 code unit (a lone surrogate becomes U+FFFD).
std::string Utf8(char16_t unit);

}  // namespace monkey
