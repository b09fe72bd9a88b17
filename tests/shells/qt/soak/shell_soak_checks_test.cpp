// The shell soak's checks, each fed a real screen broken in one way, report
// that breakage (and nothing on the same screen whole): a check that could
// not fail would leave the soak silent for nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell_soak/checks.h"
#include "shell_soak/program_run.h"
#include "shells/qt/window/screen_page.h"

namespace {

using shell_soak::ProgramRun;
using shell_soak::Violations;

// Opens real screens of the program, damages one thing at a time and looks for the matching entry
// in the list of violations. open() starts a fresh run showing the named screen, and the other
// helpers reach its page, widgets and controls, so it has to be called first. The widget and focus
// tests first require an empty list on the whole screen, so what is found later comes from the
// damage. The score test needs no damage: it passes made-up counts before and after straight to
// the check.
class SoakChecks : public ::testing::Test {
 public:
  // Otherwise Qt would ask the application to quit when a run's last window closes, with further
  // tests still to come. The setting holds for the whole process.
  SoakChecks() { QApplication::setQuitOnLastWindowClosed(false); }
  ~SoakChecks() override {
    // The run goes first, then the deletions it left for the event loop are carried out, as no
    // loop runs between tests to do so.
    run.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The new run is built before the assignment destroys the old one. References taken from an
  // earlier open() are dead afterwards.
  ui::Screen& open(const std::string& name) {
    run = std::make_unique<ProgramRun>(7, nullptr, visits);
    EXPECT_TRUE(run->navigator().show(name));
    QCoreApplication::processEvents();
    return *run->navigator().current();
  }
  ui::qt::ScreenPage& page() { return *run->host().pageOf(*run->navigator().current()); }
  // The id has to exist on the screen in front: the result is dereferenced without a check.
  QWidget& widget(const ui::ControlId& id) { return *page().widgetFor(id); }
  // The first control of a kind on the screen in front.
  ui::ControlId first(ui::Kind kind) {
    for (const ui::Control& c : run->navigator().current()->controls())
      if (c.kind == kind) return c.id;
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and an
    // empty id returned.
    ADD_FAILURE() << "no control of that kind";
    return {};
  }
  // Starts from an empty list each time, so the result before a breakage does not mix with the one
  // after it.
  Violations widgetChecks() {
    Violations found;
    shell_soak::CheckWidgets(*run, found);
    return found;
  }

  // Handed to each run, and declared before it so that it is destroyed later.
  std::map<std::string, std::uint64_t> visits;
  std::unique_ptr<ProgramRun> run;
};

// The name of the check has to match exactly, the detail just to contain the text. An empty text
// is found in any detail, so "" asks for the check alone.
bool reports(const Violations& found, const std::string& check, const std::string& text) {
  for (const auto& v : found)
    if (v.check == check && v.detail.find(text) != std::string::npos) return true;
  return false;
}

std::string listed(const Violations& found) {
  std::string text;
  for (const auto& v : found) text += "[" + v.check + "] " + v.detail + "\n";
  return text;
}

struct Breakage {
  const char* what;
  const char* screen;
  // Gets the fixture rather than a widget, because some breakages go through the navigator or the
  // menu bar.
  std::function<void(SoakChecks&)> breakIt;
  const char* check;
  const char* reported;  // part of the report
};

// For each row: open the screen, require a clean result, break one thing, check again. Other
// reports may come along with the expected one, as a single breakage can upset several checks.
TEST_F(SoakChecks, EachBreakageIsReportedByItsCheck) {
  const std::vector<Breakage> table = {
      {"a caption differing from the model", "Form7",
       [](SoakChecks& t) { t.widget({"EtichettaErrati"}).setProperty("text", "9"); }, "widgets",
       "EtichettaErrati shows \"9\""},
      {"a control moved", "Form7",
       [](SoakChecks& t) {
         // Moved on the widget alone; the model keeps the old place, and that difference is what
         // the check has to see.
         QWidget& box = t.widget({"Text1"});
         box.move(box.pos() + QPoint(0, 3));
       },
       "widgets", "Text1 stands at"},
      {"a control hidden behind the model's back", "Form7", [](SoakChecks& t) { t.widget({"Text1"}).hide(); },
       "widgets", "Text1 shown in the model, hidden on screen"},
      {"a tick of the number line moved", "Form23",
       [](SoakChecks& t) {
         QWidget& tick = t.widget(t.first(ui::Kind::Line));
         tick.move(tick.pos() + QPoint(2, 0));
       },
       "widgets", "runs from"},
      {"a menu command's caption changed", "Form7",
       [](SoakChecks& t) { t.page().menuBar()->actions().front()->setText("x"); }, "widgets", "reads \"x\""},
      {"a menu command disabled", "Form16",
       [](SoakChecks& t) { t.page().menuBar()->actions().back()->setEnabled(false); }, "widgets",
       "differs from the model in enabled or shown"},
      {"the page kept from a closed screen shown", "Form7",
       [](SoakChecks& t) {
         // Opening and closing a second screen leaves its page behind in the window. Such a page
         // is recognised by its null screen(), and showing it is the breakage.
         quorina::Navigator& navigator = t.run->navigator();
         navigator.show("FormMenu");
         navigator.close(*navigator.current());
         for (ui::qt::ScreenPage* kept : t.run->window().findChildren<ui::qt::ScreenPage*>())
           if (!kept->screen()) kept->show();
       },
       "widgets", "a closed screen's page is shown"},
      {"a square laid on another on the strip", "Form28",
       [](SoakChecks& t) {
         // Squares 0 and 1 both go to the strip's top left corner and so fall in the same slot.
         // The report is named "strip", though it comes from CheckWidgets like the others.
         const QWidget& strip = t.widget({"picture1"});
         for (int i = 0; i < 2; ++i) t.widget({"Unita", i}).move(strip.pos());
       },
       "strip", "shares a slot"},
  };
  for (const Breakage& b : table) {
    SCOPED_TRACE(b.what);
    open(b.screen);
    // ASSERT ends the whole table here: if the untouched screen already has a report, the rows
    // prove nothing.
    ASSERT_TRUE(widgetChecks().empty()) << listed(widgetChecks());
    b.breakIt(*this);
    const Violations found = widgetChecks();
    EXPECT_TRUE(reports(found, b.check, b.reported)) << listed(found);
  }
}

TEST_F(SoakChecks, FocusOnAFaceOrInAnotherWindowIsReported) {
  open("Form7");
  Violations found;
  shell_soak::CheckFocus(*run, found);
  ASSERT_TRUE(found.empty()) << listed(found);

  // Form7's face is made focusable and given the keyboard by hand, a state the check has to
  // refuse.
  QWidget& face = widget({"ComandoIconaNo"});
  face.setFocusPolicy(Qt::StrongFocus);
  face.setFocus();
  shell_soak::CheckFocus(*run, found);
  EXPECT_TRUE(reports(found, "focus", "the face ComandoIconaNo")) << listed(found);

  // CheckFocus adds to the list it is given, so the report about the face is removed before the
  // next case.
  found.clear();
  QWidget stranger;
  stranger.setFocusPolicy(Qt::StrongFocus);
  stranger.show();
  stranger.activateWindow();
  stranger.setFocus();
  // Lets the change of active window take effect before the check asks where the keyboard is.
  QCoreApplication::processEvents();
  shell_soak::CheckFocus(*run, found);
  EXPECT_TRUE(reports(found, "focus", "the keyboard is on")) << listed(found);
}

// Judges pairs of counts by how the change came about: the same rise can be right through one
// route and wrong through another.
TEST_F(SoakChecks, ScoreChangesAreJudgedByTheirRoute) {
  const ui::Screen& screen = open("Form7");
  // Both counts start at 4, so after(5, 4) is one more right answer and after(0, 0) a wipe.
  const shell_soak::Score before{&screen, "Form7", 3, 1, 4, 4};
  const auto after = [&](int esatti, int errati) {
    shell_soak::Score s = before;
    s.esatti = esatti;
    s.errati = errati;
    return s;
  };
  struct Case {
    const char* what;
    shell_soak::Score after;
    shell_soak::Route::Kind route;
    bool answeredABox;
    const char* check;  // nullptr: nothing reported
  };
  // A rise passes when one count goes up by one through a control with no box answered. A wipe
  // passes through the menu list, but neither through a control nor through keys taken by the menu
  // bar.
  const std::vector<Case> table = {
      {"one right answer through the box", after(5, 4), shell_soak::Route::Control, false, nullptr},
      {"a count rising by 2", after(6, 4), shell_soak::Route::Control, false, "one-answer"},
      {"both counts rising at once", after(5, 5), shell_soak::Route::Control, false, "one-answer"},
      {"a count rising through a face", after(4, 5), shell_soak::Route::Face, false, "answer-route"},
      {"a count rising through the menu bar", after(5, 4), shell_soak::Route::MenuBar, false, "answer-route"},
      {"a count rising as a box is answered", after(4, 5), shell_soak::Route::Control, true, "answer-route"},
      {"the counts wiped through the menu", after(0, 0), shell_soak::Route::MenuList, false, nullptr},
      {"the counts wiped through a control", after(0, 4), shell_soak::Route::Control, false, "score-drop"},
      {"the counts wiped by keys the menu bar took", after(0, 0), shell_soak::Route::MenuBarKeys, false,
       "score-drop"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    Violations found;
    // The counts are plain values, so the screen that was opened is never really played on.
    shell_soak::CheckScore(before, c.after, {c.route, "the route"}, c.answeredABox, found);
    if (!c.check)
      EXPECT_TRUE(found.empty()) << listed(found);
    else
      EXPECT_TRUE(reports(found, c.check, "")) << listed(found);
  }
}

}  // namespace
