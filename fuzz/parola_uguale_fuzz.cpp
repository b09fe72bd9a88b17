// ParolaUguale on any pair of texts (split at the first zero byte): never
// crashes, ignores outer spaces only, and a match always holds the word.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/frame/risposte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view text = input.substr(0, split);
  const std::string_view expected = split == std::string_view::npos ? text : input.substr(split + 1);

  const bool equal = quorina::ParolaUguale(text, expected);
  if (quorina::ParolaUguale("  " + std::string(text) + " ", expected) != equal) std::abort();
  if (equal && text.find(expected) == std::string_view::npos) std::abort();
  if (equal && !expected.empty() && (expected.front() == ' ' || expected.back() == ' ')) std::abort();
  // A word always matches itself once stripped of outer spaces.
  const std::size_t first = expected.find_first_not_of(' ');
  const std::size_t last = expected.find_last_not_of(' ');
  const std::string_view word =
      first == std::string_view::npos ? std::string_view{} : expected.substr(first, last + 1 - first);
  if (!quorina::ParolaUguale(expected, word)) std::abort();
  return 0;
}
