// Costly drawings (bevels, pictures at a size) are kept by the page that shows
// them: a new colour on the page adds none, and they go with the page, while
// the pages still open keep theirs.

#include <QPointer>

#include "core/model/controls.h"
#include "shells/qt/drawing/drawing_cache.h"
#include "shells/qt/support/shell_fixture.h"

namespace qt_testing {
namespace {

class DrawingCacheTest : public ShellTest {
 protected:
  // A page of buttons of two sizes, painted.
  TestScreen& openButtons() {
    TestScreen& shown = open(1000, 1000, [](TestScreen& s) {
      for (int i = 0; i < 3; ++i)
        s.add(ui::button({"Piccolo", i}, "uno", {100 + 200 * i, 100, 150, 100}, ui::arial(12)));
      s.add(ui::button({"Grande"}, "avanti", {100, 400, 600, 300}, ui::arial(12)));
    });
    window().grab();
    return shown;
  }
  ui::qt::DrawingCache& drawings() { return ui::qt::DrawingCache::of(window()); }
  static void deleteClosedPages() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(DrawingCacheTest, ANewColourAddsNoDrawing) {
  TestScreen& shown = openButtons();
  const int painted = drawings().count();
  ASSERT_GT(painted, 0);
  for (const ui::Color colour : {0x80FF80, 0xFF8080, 0x8080FF}) {
    shown.properties().background = colour;
    host.refresh(shown);
    window().grab();
  }
  EXPECT_EQ(drawings().count(), painted);
}

TEST_F(DrawingCacheTest, TheDrawingsGoWithTheirPageAndThePagesStillOpenKeepTheirs) {
  TestScreen& first = openButtons();
  ui::qt::ScreenPage* firstPage = &window();
  const int firstDrawings = drawings().count();
  openButtons();
  QPointer<ui::qt::DrawingCache> secondDrawings = &drawings();
  ASSERT_GT(secondDrawings->count(), 0);

  navigator.close(screen());
  deleteClosedPages();
  EXPECT_TRUE(secondDrawings.isNull());
  ASSERT_EQ(&window(), firstPage);
  EXPECT_EQ(drawings().count(), firstDrawings);
  navigator.close(first);
}

}  // namespace
}  // namespace qt_testing
