/*
 * Invents the child's next input. Child::next looks at what is in front, an open list, the title,
 * the menu or another screen, and a weighted draw there picks a key, a click, a drag or something
 * rarer. Each choice comes back as an Input: a text for the report, the route judged at that
 * moment, and an act that sends the events when it is called later. The draws go through below()
 * and chance(), so adding, removing or reordering one changes everything a seed replays after it.
 * Acts outlive the choice, so they copy plain values and hold widgets through QPointer.
 */
#include "shell_soak/child.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>

#include "core/app/form_menu.h"
#include "core/words/numero_in_lettere.h"
#include "shells/qt/window/screen_page.h"

namespace shell_soak {

namespace {

// Weights are shares of the table's total, not percentages. They add up to 61 now, so Enter gets
// 15 of 61 draws from the table.
struct WeightedKey {
  int weight;
  Key key;
};

const Key kEnter{Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, "Enter"};
const Key kSpace{Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, "Space"};

// A child's keys: digits and Enter most, then Space, letters, Tab, the rest.
const std::vector<WeightedKey>& keys() {
  static const std::vector<WeightedKey> table = {
      {15, kEnter},
      {12, kSpace},
      {8, {Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, "Tab"}},
      {3, {Qt::Key_Backtab, QString(), Qt::ShiftModifier, "Shift+Tab"}},
      {4, {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, "Escape"}},
      {5, {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, "Backspace"}},
      {1, {Qt::Key_Delete, QString(), Qt::NoModifier, "Delete"}},
      {2, {Qt::Key_F10, QString(), Qt::NoModifier, "F10"}},
      {1, {Qt::Key_Menu, QString(), Qt::NoModifier, "Menu"}},
      {3, {Qt::Key_Alt, QString(), Qt::AltModifier, "Alt"}},
      {2, {Qt::Key_Down, QString(), Qt::KeypadModifier, "Down"}},
      {1, {Qt::Key_Up, QString(), Qt::KeypadModifier, "Up"}},
      {1, {Qt::Key_Left, QString(), Qt::KeypadModifier, "Left"}},
      {1, {Qt::Key_Right, QString(), Qt::KeypadModifier, "Right"}},
      {1, {Qt::Key_Plus, QStringLiteral("+"), Qt::NoModifier, "+"}},
      {1, {Qt::Key_Minus, QStringLiteral("-"), Qt::NoModifier, "-"}},
  };
  return table;
}

// Both cases of a letter share one key code and differ in text and modifier: 'b' gives the code of
// B with the text "b", and 'B' gives the same code with Shift. Digits keep their own code.
Key character(char c) {
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  const Qt::Key code =
      static_cast<Qt::Key>(upper);  // Qt's codes of digits and letters are their ASCII capitals
  const bool shifted = c >= 'A' && c <= 'Z';
  return {code, QString(QChar(c)), shifted ? Qt::ShiftModifier : Qt::NoModifier, std::string(1, c)};
}

// The keys held down most: Space and Enter on buttons, digits in a box.
const std::array<Key, 8>& heldKeys() {
  // Repeated entries act as weights, because heldKey draws evenly: Space and Enter have 2 chances
  // in 8 each, the others 1.
  static const std::array<Key, 8> table = {kSpace,
                                           kSpace,
                                           kEnter,
                                           kEnter,
                                           character('7'),
                                           character('3'),
                                           Key{Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, "Tab"},
                                           Key{Qt::Key_Down, QString(), Qt::KeypadModifier, "Down"}};
  return table;
}

ui::qt::ScreenPage* frontPage(ProgramRun& run) {
  const ui::Screen* screen = run.navigator().current();
  return screen ? run.host().pageOf(*screen) : nullptr;
}

// In window coordinates, which is what Drag expects for its end point.
QPoint middleIn(const QWidget& window, const QWidget& widget) {
  return widget.mapTo(&window, widget.rect().center());
}

}  // namespace

// Gives a point in the widget's own coordinates, from 0 to width - 1 and 0 to height - 1. The
// lower bound of 1 keeps the range from being empty on a widget without size. Braces fix the order
// of the two draws, x before y, so a seed replays the same point.
QPoint Child::somewhereIn(const QWidget& widget) {
  const int w = std::max(1, widget.width()), h = std::max(1, widget.height());
  return {static_cast<int>(below(static_cast<std::size_t>(w))),
          static_cast<int>(below(static_cast<std::size_t>(h)))};
}

// Of 100 rolls, 30 give a digit and 10 a letter, mostly small; the other 60 go to the weighted
// table.
Key Child::anyKey() {
  const int roll = static_cast<int>(below(100));
  if (roll < 30) return character(static_cast<char>('0' + below(10)));
  if (roll < 40) {
    const char first = chance(85) ? 'a' : 'A';
    return character(static_cast<char>(first + below(26)));
  }
  int total = 0;
  for (const auto& k : keys()) total += k.weight;
  // Walks the table, taking off each weight passed: picks 0 to 14 give Enter, 15 to 26 Space, 27
  // to 34 Tab.
  int pick = static_cast<int>(below(static_cast<std::size_t>(total)));
  for (const auto& k : keys()) {
    if (pick < k.weight) return k.key;
    pick -= k.weight;
  }
  // A pick below the total always returns inside the loop; this only gives the function a value on
  // every path.
  return kEnter;
}

// An open list comes first because it takes the input whatever screen lies behind it. With no
// screen the name is empty and the choice falls to anything(). Having the item "mnuEsci" is what
// marks a screen as an exercise.
Input Child::next(ProgramRun& run) {
  if (QApplication::activePopupWidget()) return onOpenList(run);
  const ui::Screen* screen = run.navigator().current();
  const std::string name = screen ? screen->name() : std::string();
  if (name == "FormAvvio") return onTitle(run);
  if (name == "FormMenu") return onMenu(run);
  return anything(run, screen && screen->findMenuItem("mnuEsci"));
}

// One roll serves all the branches: 45 in 100 click Command1, 25 press Enter or Space, and 30 do
// anything. If Command1 has no widget, its share goes to the keys.
Input Child::onTitle(ProgramRun& run) {
  ui::qt::ScreenPage* page = frontPage(run);
  QWidget* avvio = page ? page->widgetFor({"Command1"}) : nullptr;
  const int roll = static_cast<int>(below(100));
  if (avvio && roll < 45) return clickOn(run, *avvio, Qt::LeftButton, chance(15));
  if (roll < 70) return keyStroke(run, chance(50) ? kEnter : kSpace);
  return anything(run, false);
}

Input Child::onMenu(ProgramRun& run) {
  ui::qt::ScreenPage* page = frontPage(run);
  if (!page) return anything(run, false);
  const int roll = static_cast<int>(below(100));
  if (roll < 60) {
    // One of the exercises opened least, now and then with a double click.
    std::uint64_t least = UINT64_MAX;
    // First pass: finds the smallest number of visits, with an exercise not yet in the map counted
    // as 0. With visits of 3, 1 and none, least is 0 and only the third is a candidate.
    for (const auto& voce : quorina::VociMenu()) {
      const auto it = visits_.find(voce.opens);
      least = std::min<std::uint64_t>(least, it == visits_.end() ? 0 : it->second);
    }
    std::vector<QWidget*> buttons;
    // Second pass: gathers every exercise at that minimum, so that ties are settled by a draw and
    // not by the order of the menu.
    for (const auto& voce : quorina::VociMenu()) {
      const auto it = visits_.find(voce.opens);
      if ((it == visits_.end() ? 0 : it->second) == least)
        if (QWidget* w = page->widgetFor({voce.button})) buttons.push_back(w);
    }
    if (!buttons.empty()) {
      // One draw a statement, in the order a seed has always replayed.
      const bool twice = chance(10);
      return clickOn(run, *buttons[below(buttons.size())], Qt::LeftButton, twice);
    }
  }
  // Also reached by a roll below 60 when no button was found above, so the shares shift in that
  // case.
  if (roll < 70)
    if (QWidget* option = page->widgetFor({"Option1", static_cast<int>(below(2))}))
      return clickOn(run, *option, Qt::LeftButton, false);
  if (roll < 72)
    if (QWidget* esci = page->widgetFor({"Command1"})) return clickOn(run, *esci, Qt::LeftButton, false);
  return anything(run, false);
}

// With a QMenu open, 25 in 100 click one of its commands, 40 press a key useful in a list, 10
// click in the window and 25 press any key. Another kind of popup, or a list with nothing to
// click, passes its first share on to the keys.
Input Child::onOpenList(ProgramRun& run) {
  auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  const int roll = static_cast<int>(below(100));
  if (list && roll < 25) {
    std::vector<QAction*> items;
    for (QAction* a : list->actions())
      if (a->isVisible() && !a->isSeparator()) items.push_back(a);
    if (!items.empty()) {
      QAction* item = items[below(items.size())];
      // actionGeometry() is in the list's own coordinates, so the list is also the window given to
      // PointRoute and to Click.
      const QPoint at = list->actionGeometry(item).center();
      Input input{"clicks \"" + item->text().toStdString() + "\" in the open list",
                  PointRoute(run, *list, at), nullptr};
      QPointer<QMenu> target = list;
      // If the list has been destroyed before the act runs, the pointer is null and nothing is
      // sent.
      input.act = [target, at] {
        if (target) Click(*target, at, Qt::LeftButton);
      };
      return input;
    }
  }
  if (roll < 65) {
    // Down stands twice to make it as likely as two other keys together: 2 draws in 7.
    static const std::array<Key, 7> listKeys = {
        Key{Qt::Key_Down, QString(), Qt::KeypadModifier, "Down"},
        Key{Qt::Key_Down, QString(), Qt::KeypadModifier, "Down"},
        Key{Qt::Key_Up, QString(), Qt::KeypadModifier, "Up"},
        Key{Qt::Key_End, QString(), Qt::NoModifier, "End"},
        kEnter,
        kSpace,
        Key{Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, "Escape"}};
    return keyStroke(run, listKeys[below(listKeys.size())]);
  }
  if (roll < 75) return clickBackground(run);
  return keyStroke(run, anyKey());
}

// The limits are running totals out of 1000, so a share is the gap to the limit before: 280 for a
// key, 80 for a typed answer, 95 for the menu bar, 12 for a resize and 3 for a close. Raising one
// limit takes from the next branch.
Input Child::anything(ProgramRun& run, bool exercise) {
  const int roll = static_cast<int>(below(1000));
  if (roll < 280) return keyStroke(run, anyKey());
  if (roll < 360) return typedAnswer(run);
  if (roll < 440) return heldKey(run);
  if (roll < 700) return clickControl(run, false);
  if (roll < 790) return clickControl(run, true);
  if (roll < 830) return clickBackground(run);
  if (roll < 890) return drag(run);
  if (roll < 985) return menuBar(run, exercise);
  if (roll < 997) return resize(run);
  return closeFromDesktop(run);
}

Input Child::keyStroke(ProgramRun& run, const Key& key) {
  Input input{"presses " + key.name, KeyRoute(run, key.key), nullptr};
  // Captures the key by value, because the reference may be to a temporary that is gone when the
  // act runs.
  input.act = [key] {
    KeyDown(key);
    KeyUp(key);
  };
  return input;
}

Input Child::heldKey(ProgramRun& run) {
  const Key key = heldKeys()[below(heldKeys().size())];
  // From 5 to 30 repeats.
  const int repeats = 5 + static_cast<int>(below(26));
  // With no kinds to choose from, repeats are flagged and no draw is made, so an empty list also
  // shifts the later draws of a seed.
  const Repeats how = repeats_.empty() ? Repeats::Flagged : repeats_[below(repeats_.size())];
  // Indexed by the value of Repeats, so the texts must stay in the order of that enumeration.
  static const std::array<const char*, 3> kinds = {"marked as repeats", "each an ordinary stroke",
                                                   "presses without releases"};
  Input input{"holds " + key.name + " down (" + std::to_string(repeats) + " repeats, " +
                  kinds[static_cast<std::size_t>(how)] + ")",
              KeyRoute(run, key.key), nullptr};
  input.act = [key, repeats, how] {
    KeyDown(key);
    for (int i = 0; i < repeats; ++i) {
      switch (how) {
        case Repeats::Flagged:  // as Qt reports a repeat it recognised
          KeyUp(key, true);
          KeyDown(key, true);
          break;
        case Repeats::Unflagged:  // as Qt passes on an X11 repeat whose pair it did not see in time
          UnmarkedRepeat(key);
          break;
        case Repeats::Detectable:  // as X sends repeats where detectable auto-repeat is on
          KeyDown(key);
          break;
      }
    }
    // Ends the hold whatever the kind. For Detectable it is the only release in the whole
    // sequence.
    KeyUp(key);
  };
  return input;
}

// Half the time it types the current number in digits, a quarter in words, and a quarter a number
// from 0 to 10, which may happen to be the right one.
Input Child::typedAnswer(ProgramRun& run) {
  const int target = run.program().stato().NumeroCorrente;
  std::string text;
  const int roll = static_cast<int>(below(100));
  if (roll < 50) {
    text = std::to_string(target);
  } else if (roll < 75) {
    text = quorina::NumeroInLettere(quorina::ToFixedPoint(static_cast<std::int16_t>(target)));
    // Six in ten of the answers in words are put in small letters; the rest stay as
    // NumeroInLettere wrote them.
    if (chance(60))
      for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  } else {
    text = std::to_string(below(11));
  }
  // One route stands for the whole sequence, judged by the first character, or by Enter when the
  // text is empty.
  Input input{"types \"" + text + "\" over what the box holds, and Enter",
              KeyRoute(run, text.empty() ? Qt::Key_Return : character(text[0]).key), nullptr};
  input.act = [text] {
    // Selecting everything first makes the typed text replace what the box holds instead of being
    // added to it.
    const Key all{Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier, "Ctrl+A"};
    KeyDown(all);
    KeyUp(all);
    for (char c : text) {
      const Key key = character(c);
      KeyDown(key);
      KeyUp(key);
    }
    KeyDown(kEnter);
    KeyUp(kEnter);
  };
  return input;
}

// The point is drawn inside the widget but mapped to its window, since both PointRoute and the act
// work in window coordinates. With twice set, the button plays no part in the act.
Input Child::clickOn(ProgramRun& run, QWidget& widget, Qt::MouseButton button, bool twice) {
  QWidget& window = *widget.window();
  const QPoint at = widget.mapTo(&window, somewhereIn(widget));
  const char* how = twice                       ? "double-clicks"
                    : button == Qt::LeftButton  ? "clicks"
                    : button == Qt::RightButton ? "right-clicks"
                                                : "middle-clicks";
  Input input{std::string(how) + " " + Describe(&widget), PointRoute(run, window, at), nullptr};
  // Guards the window, not the widget: if the widget has gone by then, the click still lands on
  // whatever lies at that point.
  QPointer<QWidget> target = &window;
  input.act = [target, at, button, twice] {
    if (!target) return;
    if (twice)
      DoubleClick(*target, at);
    else
      Click(*target, at, button);
  };
  return input;
}

Input Child::clickControl(ProgramRun& run, bool twice) {
  const ui::Screen* screen = run.navigator().current();
  ui::qt::ScreenPage* page = frontPage(run);
  if (!screen || !page) return clickBackground(run);
  // Buttons and boxes most, then options, then what only shows.
  std::vector<QWidget*> pool;
  for (const ui::Control& c : screen->controls()) {
    QWidget* w = page->widgetFor(c.id);
    // Only visible widgets with some width are candidates. Disabled and covered ones stay in, so
    // clicks that should have no effect are tried too.
    if (!w || !w->isVisible() || w->width() <= 0) continue;
    const int weight = c.kind == ui::Kind::Button || c.kind == ui::Kind::TextBox ? 4
                       : c.kind == ui::Kind::Option                              ? 3
                                                                                 : 1;
    // Each widget goes into the pool as often as its weight, so beside one label a button gets 4
    // draws in 5.
    for (int i = 0; i < weight; ++i) pool.push_back(w);
  }
  if (pool.empty()) return clickBackground(run);
  // Drawn even for a double click, which always uses the left button, so both cases use the same
  // number of draws.
  const int roll = static_cast<int>(below(100));
  const Qt::MouseButton button = twice || roll < 85 ? Qt::LeftButton
                                 : roll < 95        ? Qt::RightButton
                                                    : Qt::MiddleButton;
  return clickOn(run, *pool[below(pool.size())], button, twice);
}

// The point can be anywhere in the window, so despite the name it may well land on a control or
// the menu bar; the route tells which.
Input Child::clickBackground(ProgramRun& run) {
  QWidget& window = run.window();
  return clickOn(run, window, Qt::LeftButton, false);
}

Input Child::drag(ProgramRun& run) {
  const ui::Screen* screen = run.navigator().current();
  ui::qt::ScreenPage* page = frontPage(run);
  if (!screen || !page) return clickBackground(run);
  std::vector<QWidget*> pieces, all;
  for (const ui::Control& c : screen->controls()) {
    QWidget* w = page->widgetFor(c.id);
    if (!w || !w->isVisible()) continue;
    all.push_back(w);
    if (c.draggable) pieces.push_back(w);
  }
  if (all.empty()) return clickBackground(run);
  // Where draggable pieces are in view, 80 in 100 drags start on one; the rest start on any
  // visible control, which may also be a piece. Without pieces the chance is not drawn at all.
  QWidget* from = !pieces.empty() && chance(80) ? pieces[below(pieces.size())] : all[below(all.size())];
  QWidget& window = run.window();
  const QPoint start = from->mapTo(&window, somewhereIn(*from));
  // 60 in 100 drags end on the middle of some control, which is where a drop is likely to matter;
  // the others end anywhere in the window.
  const QPoint end = chance(60) ? middleIn(window, *all[below(all.size())]) : somewhereIn(window);
  Input input{"drags " + Describe(from) + " to " + std::to_string(end.x()) + "," + std::to_string(end.y()),
              PointRoute(run, window, start), nullptr};
  QPointer<QWidget> target = &window;
  input.act = [target, start, end] {
    if (target) Drag(*target, start, end);
  };
  return input;
}

// Falls back to a key when the page has no bar. Otherwise 15 in 100 reach the menu by keyboard,
// with F10 or the Menu key, and the rest click a visible command.
Input Child::menuBar(ProgramRun& run, bool exercise) {
  ui::qt::ScreenPage* page = frontPage(run);
  QMenuBar* bar = page ? page->menuBar() : nullptr;
  if (!bar) return keyStroke(run, anyKey());
  if (chance(15))
    return keyStroke(run, chance(70) ? Key{Qt::Key_F10, QString(), Qt::NoModifier, "F10"}
                                     : Key{Qt::Key_Menu, QString(), Qt::NoModifier, "Menu"});
  std::vector<QAction*> actions;
  for (QAction* a : bar->actions()) {
    if (!a->isVisible()) continue;
    // Leaving an exercise is one command among several, but taken rarely, so
    // that each exercise gets played for a while.
    if (exercise && a->text().startsWith(QStringLiteral("Esci")) && !chance(35)) continue;
    actions.push_back(a);
  }
  // Can happen when "Esci" was the only visible command and has just been left out.
  if (actions.empty()) return clickBackground(run);
  QAction* action = actions[below(actions.size())];
  QWidget& window = run.window();
  // actionGeometry() is relative to the bar, so the point is mapped to the window before it is
  // routed and clicked.
  const QPoint at = bar->mapTo(&window, bar->actionGeometry(action).center());
  Input input{"clicks \"" + action->text().trimmed().toStdString() + "\" on the menu bar",
              PointRoute(run, window, at), nullptr};
  QPointer<QWidget> target = &window;
  input.act = [target, at] {
    if (target) Click(*target, at, Qt::LeftButton);
  };
  return input;
}

// The route is Window, not Control, so a count that rises during a resize is reported by
// CheckScore.
Input Child::resize(ProgramRun& run) {
  static const std::array<QSize, 7> sizes = {QSize(1024, 768), QSize(800, 600),   QSize(1366, 768),
                                             QSize(1280, 800), QSize(1920, 1080), QSize(640, 480),
                                             QSize(1000, 1000)};
  const QSize size = sizes[below(sizes.size())];
  Input input{"the window becomes " + std::to_string(size.width()) + "x" + std::to_string(size.height()),
              {Route::Window, "the window"},
              nullptr};
  QPointer<QWidget> window = &run.window();
  input.act = [window, size] {
    if (window) window->setGeometry(QRect(QPoint(0, 0), size));
  };
  return input;
}

Input Child::closeFromDesktop(ProgramRun& run) {
  Input input{"the desktop asks the window to close", {Route::Window, "the window"}, nullptr};
  QPointer<QWidget> window = &run.window();
  input.act = [window] {
    if (!window) return;
    QCloseEvent close;
    // Marks the event as coming from the window system, as a real request from the desktop would
    // be; an event the program makes itself lacks this mark. notify() delivers it before
    // returning, so the event can live on the stack.
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(window, &close);
    // The program asks once the desktop's event is over.
    QCoreApplication::processEvents();
  };
  return input;
}

}  // namespace shell_soak
