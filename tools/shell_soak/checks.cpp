/*
 * Judges the real widgets against the program's model and names the way each input takes into the
 * program. KeyRoute and PointRoute work out a Route before an input is sent, StrayEvent tests an
 * event a page is about to send, and the Check functions look at the state after it and append to
 * a shared list of violations. The routes rest on routeInPage, which narrows a widget down to the
 * menu bar, a control or the background, and on routeToControl, which asks whether that control
 * could be used. CheckScore compares two ScoreNow snapshots, one taken before the input and one
 * after, in the light of the route. Nothing here changes the widgets or the model.
 */
#include "shell_soak/checks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/exercises/operations/reach_a_number_drill.h"
#include "core/frame/cornice.h"
#include "shells/qt/drawing/appearance.h"
#include "shells/qt/widgets/control_widgets.h"
#include "shells/qt/window/menu_bar_view.h"
#include "shells/qt/window/screen_page.h"

namespace shell_soak {

namespace {

using ui::qt::ScreenPage;

// The keys an open list of commands takes for itself.
constexpr std::array kListKeys = {Qt::Key_Up,  Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home,
                                  Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};

constexpr std::array<std::string_view, 2> kFaces = {"ComandoIconaSi", "ComandoIconaNo"};
// The number-bar drills' "Aiuto" takes one right answer back.
constexpr std::array<std::string_view, 3> kTakesBackOne = {"Form20", "FormBarreSottraz", "Form22"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A negative index marks a control that belongs to no array: "Unita" with index 3 reads
// "Unita(3)", with index -1 just "Unita".
std::string idText(const ui::ControlId& id) {
  return id.index < 0 ? id.name : id.name + "(" + std::to_string(id.index) + ")";
}

// Null when no screen is open or when the host has no page for the current one; callers have to
// expect both.
ScreenPage* frontPage(ProgramRun& run) {
  const ui::Screen* screen = run.navigator().current();
  return screen ? run.host().pageOf(*screen) : nullptr;
}

// The control whose widget is `widget` or holds it.
const ui::Control* controlOf(const ui::Screen& screen, const ScreenPage& page, const QWidget* widget) {
  // Climbs from the widget towards the canvas and stops at the first one that belongs to a
  // control, so a button inside a frame is found before the frame. The canvas itself, or a widget
  // outside it, ends the climb with null.
  for (; widget && widget != page.canvas(); widget = widget->parentWidget())
    for (const ui::Control& c : screen.controls())
      if (page.widgetFor(c.id) == widget) return &c;
  return nullptr;
}

// Where a control stands among the other controls of the page, by what can be done with it.
Route routeToControl(ProgramRun& run, const ui::Screen& screen, const ui::Control& c) {
  // The first test that fits wins, so the order matters. A face is reported as a face even when it
  // is hidden or disabled, and covering is looked for only on a control that could otherwise take
  // input.
  const std::string name = idText(c.id);
  if (among(kFaces, c.id.name)) return {Route::Face, "the face " + name};
  if (!screen.shown(c)) return {Route::Hidden, "the hidden " + name};
  if (!screen.takesInput(c)) return {Route::Disabled, "the disabled " + name};
  if (const ui::Control* frame = CoveringFrame(run, screen, c))
    return {Route::Covered, name + " under the frame " + idText(frame->id)};
  return {Route::Control, name};
}

// Works from the outside in: no page, no widget, outside the front page, menu bar, then control or
// background. The flag keys changes only how the menu bar is named, which lets CheckScore tell a
// click on it from its keyboard mode.
Route routeInPage(ProgramRun& run, const QWidget* widget, bool keys) {
  const ui::Screen* screen = run.navigator().current();
  ScreenPage* page = frontPage(run);
  if (!screen || !page) return {Route::Behind, "no page in front"};
  if (!widget) return {Route::Nowhere, "no widget"};
  // isAncestorOf() is false for the widget itself, so the page needs its own comparison here, as
  // the bar does below.
  if (widget != page && !page->isAncestorOf(widget)) return {Route::Behind, Describe(widget)};
  if (QMenuBar* bar = page->menuBar(); bar && (widget == bar || bar->isAncestorOf(widget)))
    return {keys ? Route::MenuBarKeys : Route::MenuBar, "the menu bar"};
  const ui::Control* c = controlOf(*screen, *page, widget);
  if (!c) return {Route::Background, "the page's background"};
  return routeToControl(run, *screen, *c);
}

bool sameText(const QString& shown, const std::string& model) { return shown == ui::qt::toQString(model); }

// The caption a widget shows, where its kind has one.
std::optional<QString> shownCaption(const ui::Control& c, const QWidget& w) {
  switch (c.kind) {
    case ui::Kind::Label:
      if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
      break;
    case ui::Kind::Button:
      if (auto* button = qobject_cast<const ui::qt::CaptionButton*>(&w)) return button->caption();
      break;
    case ui::Kind::TextBox:
      if (auto* box = qobject_cast<const QLineEdit*>(&w)) return box->text();
      break;
    case ui::Kind::Option:
      if (auto* option = qobject_cast<const ui::qt::OptionButton*>(&w)) return option->caption();
      break;
    case ui::Kind::Frame:
      if (auto* frame = qobject_cast<const QGroupBox*>(&w)) return frame->title();
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::string pointText(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

// A line (a tick of the number line, a rule) has its ends where the model puts them.
void checkLine(const ScreenPage& page, const ui::Control& c, const QWidget& w, Violations& out) {
  const auto* line = qobject_cast<const ui::qt::LineWidget*>(&w);
  if (!line) return;
  const bool fromOrigin = w.parentWidget() == page.canvas();
  // pos() counts from the parent and the line's ends count from the widget, so the sums are in the
  // parent's coordinates. The scale is told whether that parent is the canvas, so that the
  // expected points are in the same coordinates.
  const QPoint from = w.pos() + line->from(), to = w.pos() + line->to();
  const QPoint expectedFrom = ui::qt::toQPoint(page.scale().point(c.x1, c.y1, fromOrigin));
  const QPoint expectedTo = ui::qt::toQPoint(page.scale().point(c.x2, c.y2, fromOrigin));
  if (from != expectedFrom || to != expectedTo)
    out.push_back({"widgets", idText(c.id) + " runs from " + pointText(from) + " to " + pointText(to) +
                                  ", the model from " + pointText(expectedFrom) + " to " +
                                  pointText(expectedTo)});
}

// The menu bar's commands and lists, in order, show the model's menu:
// captions (a list's items without their trailing blanks), enabled, shown, checked.
void checkMenu(const QList<QAction*>& actions, const std::vector<ui::MenuItem>& items, bool inList,
               Violations& out) {
  // Commands and model items are paired by position. With different counts the pairs would be
  // meaningless and the index could run past the end, so one violation stands for the whole list.
  if (actions.size() != static_cast<qsizetype>(items.size())) {
    out.push_back({"widgets", std::to_string(actions.size()) + " menu command(s) on screen for " +
                                  std::to_string(items.size()) + " in the model"});
    return;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const QAction& a = *actions[static_cast<qsizetype>(i)];
    const ui::MenuItem& item = items[i];
    const QString caption =
        inList ? ui::qt::listCaption(ui::qt::toQString(item.caption)) : ui::qt::toQString(item.caption);
    if (a.text() != caption)
      out.push_back({"widgets", "the menu command " + item.name + " reads \"" + a.text().toStdString() +
                                    "\", the model \"" + item.caption + "\""});
    if (a.isEnabled() != item.enabled || a.isVisible() != item.visible)
      out.push_back(
          {"widgets", "the menu command " + item.name + " differs from the model in enabled or shown"});
    // A list is followed into its own commands, with inList set so that their captions are
    // compared in trimmed form. Only plain commands have their check mark compared.
    if (item.isList()) {
      if (a.menu()) checkMenu(a.menu()->actions(), item.items, true, out);
    } else if (a.isChecked() != item.checked) {
      out.push_back({"widgets", "the menu command " + item.name + " checked differs from the model"});
    }
  }
}

void checkControl(const ScreenPage& page, const ui::Control& c, Violations& out) {
  const std::string name = idText(c.id);
  const QWidget* w = page.widgetFor(c.id);
  // Without a widget every later comparison would read through null, so the missing widget is the
  // only thing reported.
  if (!w) {
    out.push_back({"widgets", "no widget for " + name});
    return;
  }
  // Equality is the fault here, since one side says hidden and the other visible. isHidden() is
  // the widget's own state, while isVisible() would also be false for a control whose parent is
  // hidden and would report it wrongly.
  if (w->isHidden() == c.visible)
    out.push_back({"widgets", name + (c.visible ? " shown in the model, hidden on screen"
                                                : " hidden in the model, shown on screen")});
  // This attribute records that the widget itself was disabled. isEnabled() would also be false
  // under a disabled parent, which the control's own enabled value in the model does not express.
  if (w->testAttribute(Qt::WA_ForceDisabled) == c.enabled)
    out.push_back({"widgets", name + (c.enabled ? " enabled in the model, disabled on screen"
                                                : " disabled in the model, enabled on screen")});
  // The whole texts are compared; only the report is cut to 40 characters.
  if (const auto caption = shownCaption(c, *w); caption && !sameText(*caption, c.caption))
    out.push_back({"widgets", name + " shows \"" + caption->left(40).toStdString() +
                                  "\", the model holds \"" + c.caption.substr(0, 40) + "\""});
  // The cast matches ordinary buttons too, so the kind is needed to keep this to options.
  if (auto* option = qobject_cast<const QAbstractButton*>(w); option && c.kind == ui::Kind::Option)
    if (option->isChecked() != c.checked)
      out.push_back({"widgets", name + " checked differs from the model"});
  if (c.kind == ui::Kind::Line) {
    checkLine(page, c, *w, out);
  } else {
    // The parent decides the origin of the expected rectangle, because geometry() is relative to
    // the parent. Lines go through checkLine instead, which compares their ends rather than the
    // widget's rectangle.
    const QRect expected = ui::qt::toQRect(page.scale().rect(c.at, w->parentWidget() == page.canvas()));
    // A label sized to its text keeps only its place from the model.
    const bool placed =
        c.autoSize ? w->geometry().topLeft() == expected.topLeft() : w->geometry() == expected;
    if (!placed) {
      const QRect g = w->geometry();
      out.push_back({"widgets", name + " stands at " + std::to_string(g.x()) + "," + std::to_string(g.y()) +
                                    " " + std::to_string(g.width()) + "x" + std::to_string(g.height()) +
                                    ", the model puts it at " + std::to_string(expected.x()) + "," +
                                    std::to_string(expected.y()) + " " + std::to_string(expected.width()) +
                                    "x" + std::to_string(expected.height())});
    }
  }
}

// The reach-a-number drill judges what the child sees on its strip.
void checkStrip(const ui::Screen& screen, const ScreenPage& page, Violations& out) {
  // The cast picks out the one screen with a strip; on the others the check ends here.
  const auto* form = dynamic_cast<const quorina::Form28*>(&screen);
  if (!form) return;
  const QWidget* strip = page.widgetFor({"picture1"});
  if (!strip) return;
  std::vector<QRect> onStrip;
  for (int i = 0; i < quorina::Form28::kQuadretti; ++i) {
    const QWidget* square = page.widgetFor({"Unita", i});
    // A square counts when it is not hidden and lies wholly inside the strip, so one that sticks
    // out by a pixel is left out. The rectangles are compared as they stand, which presumes that
    // strip and squares have the same parent.
    if (!square || square->isHidden() || !strip->geometry().contains(square->geometry())) continue;
    // Each square is compared with those found before it, so an overlapping pair is reported once:
    // if Unita(2) and Unita(5) overlap, the report names 5. Squares that merely stand side by side
    // share no pixel and pass.
    for (const QRect& other : onStrip)
      if (other.intersects(square->geometry()))
        out.push_back({"strip", "Unita(" + std::to_string(i) + ") shares a slot on the strip"});
    onStrip.push_back(square->geometry());
  }
  // Squares that share a slot are still counted one by one, so an overlap alone does not upset
  // this total.
  if (static_cast<int>(onStrip.size()) != form->QuanteUnita)
    out.push_back({"strip", std::to_string(onStrip.size()) + " square(s) on the strip, QuanteUnita is " +
                                std::to_string(form->QuanteUnita)});
}

bool inOpenList(const QWidget* widget) {
  const QWidget* popup = QApplication::activePopupWidget();
  return popup && (widget == popup || popup->isAncestorOf(widget));
}

}  // namespace

// Gives the class, the object name if there is one, and a mark when the widget cannot be seen, as
// in "QLabel title (hidden)". The mark also appears when only a parent is hidden.
std::string Describe(const QWidget* widget) {
  if (!widget) return "nothing";
  std::string text = widget->metaObject()->className();
  if (!widget->objectName().isEmpty()) text += " " + widget->objectName().toStdString();
  if (!widget->isVisible()) text += " (hidden)";
  return text;
}

// Stacking order can be compared only between siblings, so the control is first traced up to the
// canvas's direct child that holds it. A frame covers the control when it stands above that child
// and contains the control's middle. Null also comes back when the page or the widget does not
// exist.
const ui::Control* CoveringFrame(ProgramRun& run, const ui::Screen& screen, const ui::Control& control) {
  const ScreenPage* page = run.host().pageOf(screen);
  if (!page) return nullptr;
  QWidget* canvas = page->canvas();
  QWidget* w = page->widgetFor(control.id);
  QWidget* top = w;
  while (top && top->parentWidget() != canvas) top = top->parentWidget();
  if (!top) return nullptr;
  const QObjectList& stack = canvas->children();  // the topmost last
  const auto level = stack.indexOf(top);
  // Mapped to the canvas so that it can be tested against a frame's geometry. A control at x 100
  // and 41 wide has its middle at 120: a frame from 110 to 200 covers it, one that begins at 130
  // does not.
  const QPoint middle = w->mapTo(canvas, w->rect().center());
  for (const ui::Control& f : screen.controls()) {
    if (f.kind != ui::Kind::Frame || !screen.shown(f)) continue;
    QWidget* frame = page->widgetFor(f.id);
    // Passes over the control's own container and frames stacked below it. A frame that is not a
    // direct child of the canvas has index -1, below any level, and is passed over too.
    if (!frame || frame == top || frame->isAncestorOf(w) || stack.indexOf(frame) < level) continue;
    if (frame->geometry().contains(middle)) return &f;
  }
  return nullptr;
}

// Must be asked before the key is sent, since handling the key can move the focus, close a list or
// change the page. The tests follow who gets keys first: a modal box, then an open list, then the
// focus widget.
Route KeyRoute(ProgramRun& run, int key) {
  if (QApplication::activeModalWidget()) return {Route::MessageBox, "a message box"};
  if (auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    // The commands list that F10 opens passes every key that does not work
    // it on to where the child was typing, and closes.
    const bool works =
        std::find(kListKeys.begin(), kListKeys.end(), key) != kListKeys.end() &&
        !((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !list->activeAction());
    // A list with another object name keeps every key. In "comandi", Down belongs to the list and
    // a digit goes past it; Enter or Space goes past it too while no command is highlighted.
    if (list->objectName() != QLatin1String("comandi") || works)
      return {Route::MenuList, "the open menu list"};
    // Asks the window for its own focus widget, which is where the child was typing, instead of
    // the application's, which the open list may have affected.
    Route route = routeInPage(run, run.window().focusWidget(), true);
    route.text += " (past the open list)";
    return route;
  }
  // Reached only by a popup that is not a QMenu; it is treated as holding the keyboard too.
  if (QApplication::activePopupWidget()) return {Route::MenuList, "the open menu list"};
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return {Route::Nowhere, "no widget has the keyboard"};
  return routeInPage(run, focus, true);
}

// The position is in the coordinates of the given window, which may be the open list itself as
// well as the main window. Like KeyRoute, it has to be asked before the press.
Route PointRoute(ProgramRun& run, QWidget& window, QPoint pos) {
  if (QApplication::activeModalWidget())
    return {Route::MessageBox,
            &window == QApplication::activeModalWidget() ? "a message box" : "behind a message box"};
  if (inOpenList(&window)) return {Route::MenuList, "the open menu list"};
  // An open list lies above the window: a press where it lies is on the list.
  if (const QWidget* list = QApplication::activePopupWidget();
      list && list->geometry().contains(window.mapToGlobal(pos)))
    return {Route::MenuList, "the open menu list, over the window"};
  // childAt() is null where no child lies. The window then stands in for it and, not being part of
  // the page, comes out as Behind.
  const QWidget* under = window.childAt(pos);
  Route route = routeInPage(run, under ? under : &window, false);
  if (QApplication::activePopupWidget()) route.text += " (closing the open list)";
  return route;
}

// No value means a child could have caused the event. An event for a face is let through here,
// because only hidden, disabled and covered controls are refused.
std::optional<std::string> StrayEvent(ProgramRun& run, const ui::Screen& screen, const ui::Event& event) {
  if (QApplication::activeModalWidget()) return "sent while a message box is open";
  if (&screen != run.navigator().current()) return "sent by a page behind the one in front";
  // Menu events are let through before the lookup below, which is for events that belong to a
  // control.
  if (event.type == ui::EventType::Menu) return std::nullopt;
  const ui::Control* c = screen.find(event.control);
  if (!c) return "for a control the screen does not have";
  const Route route = routeToControl(run, screen, *c);
  if (route.kind == Route::Hidden || route.kind == Route::Disabled || route.kind == Route::Covered)
    return "for " + route.text;
  return std::nullopt;
}

// Copies the name and the counts, so a snapshot stays readable after its screen has gone. The
// screen pointer is there only to be compared.
Score ScoreNow(ProgramRun& run, std::uint64_t runNumber) {
  Score score;
  score.run = runNumber;
  score.openings = run.openings();
  score.screen = run.navigator().current();
  if (score.screen) score.name = score.screen->name();
  score.esatti = run.program().stato().QuantiEsatti;
  score.errati = run.program().stato().QuantiErrati;
  return score;
}

void CheckScore(const Score& before, const Score& after, const Route& route, bool answeredABox,
                Violations& out) {
  // Counts can be compared only within one run and one stay on a screen. The pointer alone would
  // not prove that, since a new screen can be given the address of an old one, so the number of
  // openings must match too.
  if (before.run != after.run || before.openings != after.openings || before.screen != after.screen ||
      !before.screen || !quorina::EsisteCornice(before.name))
    return;
  // Falls are clamped to zero so that they cannot hide a rise: with Esatti 3 to 4 and Errati 2 to
  // 0, right is 1 and wrong is 0, and the fall is left to drop below.
  const int right = std::max(0, after.esatti - before.esatti);
  const int wrong = std::max(0, after.errati - before.errati);
  // The sum is tested, so one right and one wrong answer from a single input are reported as well.
  if (right + wrong > 1)
    out.push_back({"one-answer", "Esatti +" + std::to_string(right) + " and Errati +" +
                                     std::to_string(wrong) + " in one input through " + route.text});
  if (right + wrong > 0 && answeredABox)
    out.push_back(
        {"answer-route", "a count rose in an input that answered a message box (" + route.text + ")"});
  else if (right + wrong > 0 && route.kind != Route::Control)
    out.push_back({"answer-route", "a count rose through " + route.text});
  const bool throughMenu = route.kind == Route::MenuBar || route.kind == Route::MenuList;
  // Lets two falls pass: to zero through the menu, and by exactly one through a usable control
  // where the caller allows it. On Form20 Esatti may go from 5 to 4 by a control; 5 to 3 is
  // reported.
  const auto drop = [&](const char* counter, int from, int to, bool mayTakeBackOne) {
    if (to >= from) return;
    if (to == 0 && throughMenu) return;
    if (mayTakeBackOne && to == from - 1 && route.kind == Route::Control) return;
    out.push_back({"score-drop", std::string(counter) + " went from " + std::to_string(from) + " to " +
                                     std::to_string(to) + " through " + route.text});
  };
  drop("Esatti", before.esatti, after.esatti, among(kTakesBackOne, before.name));
  // Errati is never allowed the step back by one, whatever the screen.
  drop("Errati", before.errati, after.errati, false);
}

// An open box or list rightly holds the keys, so both end the check before the focus is judged.
// The window is tested before the widget, because a widget can still be marked as focused in a
// window that has lost the keyboard.
void CheckFocus(ProgramRun& run, Violations& out) {
  if (QApplication::activeModalWidget()) return;  // a box is still up: its buttons have the keys
  QWidget* focus = QApplication::focusWidget();
  if (QApplication::activePopupWidget()) return;  // the keys work the open list
  // Keys go to the window that has the keyboard, whatever widget Qt still
  // marks as focused inside a window that lost it.
  if (!QGuiApplication::focusWindow()) {
    out.push_back({"focus", "no window has the keyboard; the focus widget is " + Describe(focus)});
    return;
  }
  if (!focus) {
    out.push_back({"focus", std::string("no widget has the keyboard; the active window is ") +
                                Describe(QApplication::activeWindow())});
    return;
  }
  const Route route = routeInPage(run, focus, true);
  // This route already means that the model shows the control and lets it take input. The widget
  // is asked as well because its state also depends on its parents.
  if (route.kind == Route::Control) {
    if (!focus->isVisible() || !focus->isEnabled())
      out.push_back({"focus", "the keyboard is on " + route.text + ", whose widget is hidden or disabled"});
    return;
  }
  // Every other route is a violation here, including a face, the page's background and the menu
  // bar.
  out.push_back({"focus", "the keyboard is on " + route.text + " (" + Describe(focus) + ")"});
}

// Goes from the whole to the parts: the page in front, the number of pages, each control, the
// menu, the title and the strip. Without a page for the current screen the rest has nothing to
// look at, so it stops after one violation.
void CheckWidgets(ProgramRun& run, Violations& out) {
  const ui::Screen* screen = run.navigator().current();
  if (!screen) return;
  ScreenPage* page = run.host().pageOf(*screen);
  if (!page) {
    out.push_back({"widgets", "no page for " + screen->name()});
    return;
  }
  if (run.window().shownPage() != page)
    out.push_back({"widgets", "the page in front is not " + screen->name()});
  // Besides the open screens' pages the window may hold the page of the
  // screen closed last, kept hidden and bound to nothing.
  const auto pages = run.window().findChildren<ScreenPage*>(Qt::FindDirectChildrenOnly);
  // Counts only pages still bound to a screen. With two screens open and one closed page kept, the
  // window has three pages and this gives 2.
  const auto bound =
      std::count_if(pages.begin(), pages.end(), [](const ScreenPage* p) { return p->screen(); });
  if (bound != static_cast<qsizetype>(run.navigator().openScreens().size()))
    out.push_back({"widgets", std::to_string(bound) + " pages in the window for " +
                                  std::to_string(run.navigator().openScreens().size()) + " open screen(s)"});
  for (const ScreenPage* other : pages)
    if (other != page && !other->isHidden())
      out.push_back(
          {"widgets", other->screen() ? "a page behind is shown" : "a closed screen's page is shown"});
  if (page->isHidden()) out.push_back({"widgets", "the page in front is hidden"});
  for (const ui::Control& c : screen->controls()) checkControl(*page, c, out);
  if (const QMenuBar* bar = page->menuBar()) checkMenu(bar->actions(), screen->menuBar(), false, out);
  if (!sameText(run.window().windowTitle(), screen->properties().title))
    out.push_back({"widgets", "the window's title is not the screen's"});
  checkStrip(*screen, *page, out);
}

}  // namespace shell_soak
