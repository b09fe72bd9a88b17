// LeggiCifre on any bytes: never crashes, and up to 19 digits gives exactly
// the digits' value as a whole number, rounded to a double.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/frame/risposte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = quorina::LeggiCifre(text);
  if (std::isnan(value) || value < 0) std::abort();

  std::uint64_t whole = 0;
  int digits = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (++digits > 19) return 0;
    whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value != static_cast<double>(whole)) {
    std::fprintf(stderr, "LeggiCifre gave %.17g for the digits of %llu\n", value,
                 static_cast<unsigned long long>(whole));
    std::abort();
  }
  return 0;
}
