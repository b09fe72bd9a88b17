#pragma once
// Memory that a closed page leaves behind goes back to the system, so that a
// program left running all morning stays as large as it started.

#include <QObject>
#include <QTimer>

namespace ui::qt {

// Hands the heap's free pages back to the system, and drops the glyphs the
// font engines keep once they have grown by a few megabytes.
void releaseClosedPageMemory();

// Releases the memory a moment after the last page was deleted, once the
// program is left alone: the paint of the page that comes to the front and
// the child's next action do not wait for it.
class ClosedPageRelease : public QObject {
 public:
  static constexpr int kDelayMilliseconds = 500;

  // Also keeps Qt's shared cache of drawings empty from now on.
  ClosedPageRelease();
  // A closed page has been deleted.
  void pageDeleted() { timer_.start(); }

 private:
  QTimer timer_;
};

}  // namespace ui::qt
