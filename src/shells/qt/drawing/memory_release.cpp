#include "shells/qt/drawing/memory_release.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui::qt {

void releaseClosedPageMemory() {
  // The style keeps a copy of each bevel it draws there, of every size, state
  // and colour it was asked for, up to 10 MB; the pages keep the drawings
  // they use in caches of their own, so nothing shown is lost.
  QPixmapCache::clear();
#if defined(__GLIBC__)
  // glibc keeps the pages freed inside its heap for later use, and a deleted
  // page (its widgets, text layouts and drawings) leaves megabytes of them.
  malloc_trim(0);
#endif
}

ClosedPageRelease::ClosedPageRelease() {
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &releaseClosedPageMemory);
}

}  // namespace ui::qt
