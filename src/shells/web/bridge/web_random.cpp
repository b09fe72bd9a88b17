#include "shells/web/bridge/web_random.h"

#include <emscripten.h>

#include <cstdint>

namespace ui::web {

namespace {

// 32 random bits from the page: crypto.getRandomValues, or the next word of
// the seed the page was asked to replay.
EM_JS(unsigned, pageRandomWord, (), { return Module.page.randomWord() >>> 0; });

std::uint64_t pageSeed() {
  const std::uint64_t high = pageRandomWord();
  return (high << 32) | pageRandomWord();
}

}  // namespace

WebRandom::WebRandom() : engine_(pageSeed()) {}

// 53 random bits make a double in [0, 1) that never rounds up to 1.
double WebRandom::next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

void WebRandom::seedFromClock() { engine_.seed(pageSeed()); }

}  // namespace ui::web
