#include "shells/qt/drawing/memory_release.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap in use (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Qt's cache of font engines (each with the glyphs it drew and its shaping
// tables) has no public handle; its two calls are exported for Qt's own
// modules and stable within a Qt release.
class QFontCache {
 public:
  static QFontCache* instance();
  void clear();
};

namespace ui::qt {

namespace {

#if defined(__GLIBC__)
// The heap in use, in bytes.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// The engines are kept, as making them again at every new page doubled the
// time to open one; but their glyphs go on growing through a long day (each
// size, position and transform of each glyph drawn), so once the heap holds
// this much more than after the last time, they are dropped and made afresh.
constexpr std::size_t kFontGrowthBound = 4u << 20;

void boundFontEngines() {
  static std::size_t settled = 0;  // in use after the last release that dropped them, or the first
  const std::size_t now = heapInUse();
  if (settled == 0 || now < settled) {
    settled = now;
    return;
  }
  if (now - settled <= kFontGrowthBound) return;
  QFontCache::instance()->clear();
  malloc_trim(0);
  settled = heapInUse();
}
#endif

}  // namespace

void releaseClosedPageMemory() {
#if defined(__GLIBC__)
  // glibc keeps the pages freed inside its heap for later use, and a deleted
  // page (its widgets, text layouts and drawings) leaves megabytes of them.
  malloc_trim(0);
  boundFontEngines();
#endif
}

ClosedPageRelease::ClosedPageRelease() {
  // Qt's shared cache of drawings is where the style would keep a copy of
  // each bevel it draws, of every size, state and colour, up to 10 MB. The
  // pages keep the drawings they use in caches of their own and let them go
  // with the page, so the shared one is kept empty. Emptying it now and then
  // is no way: in Qt 6.4 a drawing pushed out of it leaves its name behind
  // for good, which over a day of pages and window sizes grew without bound.
  QPixmapCache::setCacheLimit(0);
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &releaseClosedPageMemory);
}

}  // namespace ui::qt
