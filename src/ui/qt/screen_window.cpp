/*
 * Shows a Screen as Qt widgets and carries the user's actions back to it. items_ runs parallel to
 * the screen's control table, and an item remembers the Control last applied to its widget, so
 * that sync can compare and write what changed. Widget signals and filtered keys go through send,
 * which calls dispatch_ and then syncs, so the widgets follow what the handler did to the screen.
 * relayout fits the design size to the canvas and keeps the scale used for places and fonts. After
 * detach screen_ is null, and send, sync and relayout leave the controls alone.
 */
#include "ui/qt/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "ui/qt/appearance.h"
#include "ui/qt/assets.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/key_codes.h"
#include "ui/qt/menu_bar_view.h"

namespace ui::qt {

namespace {

constexpr int kIconTwips = 32 * kTwipsPerPixel;  // button pictures are 32x32 icons
// Below 1, so that the place to drop on shows through the dragged picture.
constexpr double kGhostOpacity = 0.6;

bool sameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// A line is placed by its end points, not by its rectangle. Its width counts as geometry because
// applyGeometry makes the widget's box larger for a thicker pen.
bool sameGeometry(const Control& a, const Control& b) {
  if (a.kind == Kind::Line)
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.lineWidth == b.lineWidth;
  return sameRect(a.at, b.at);
}

bool sameFont(const Font& a, const Font& b) {
  return a.family == b.family && a.points == b.points && a.bold == b.bold;
}

// Covers what applyColors hands to the widgets, shape and fill included. A property added there
// must be compared here too, or a change to it alone would not reach the screen.
bool sameColors(const Control& a, const Control& b) {
  return a.foreColor == b.foreColor && a.backColor == b.backColor && a.transparent == b.transparent &&
         a.fill == b.fill && a.shape == b.shape && a.lineColor == b.lineColor;
}

Qt::Alignment horizontal(Align align) {
  switch (align) {
    case Align::Left:
      return Qt::AlignLeft;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

// Sets a flag for the life of a scope, restoring the old value after it.
class FlagScope {
 public:
  // Puts back the old value rather than false: when scopes nest, the inner one restores true and
  // the outer one still holds.
  explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = old_; }
  // A copy would restore the flag a second time, at the end of its own life.
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

// The order of the steps matters: canvas_ must exist before sync creates widgets on it, and the
// menu bar before relayout measures its height.
ScreenWindow::ScreenWindow(Screen& screen, AssetLibrary& assets, const Dispatch& dispatch)
    : screen_(&screen), assets_(assets), dispatch_(dispatch) {
  const ScreenProperties& p = screen.properties();
  Qt::WindowFlags flags = Qt::Window;
  if (p.border == BorderStyle::None)
    flags |= Qt::FramelessWindowHint;
  else
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;  // a title, and no window buttons
  setWindowFlags(flags);
  setObjectName(toQString(p.name));
  setAutoFillBackground(true);

  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("canvas"));
  // Decided once, here: a screen without a menu at this point gets no bar, and menuBar_ and
  // menuView_ stay null, which relayout and sync test for.
  if (!screen.menuBar().empty()) {
    menuBar_ = new QMenuBar(this);
    // Keeps the bar inside the window, where relayout reserves room for it, instead of in a menu
    // bar of the desktop.
    menuBar_->setNativeMenuBar(false);
    // The desktop's menu colours, not the screen's: every role set explicitly,
    // so that none is inherited from the window.
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    menuBar_->setPalette(desktop);
    menuView_ = std::make_unique<MenuBarView>(
        *menuBar_, screen.menuBar(), [this](const std::string& name) { send(Event::menuCommand(name)); });
  }
  // Lay out for the final size at once, so that nothing is fitted twice.
  if (const QScreen* display = QGuiApplication::primaryScreen()) setGeometry(display->availableGeometry());
  // Called by hand because a hidden widget gets its resize event only when it is shown. There are
  // no items yet, so this just settles the scale, and sync then creates the widgets and sizes them
  // once.
  relayout();
  sync();
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::present() {
  if (!screen_) return;
  // Plain X servers without a window manager ignore the full-screen state
  // alone, so the geometry was set to the display's first.
  if (screen_->properties().border == BorderStyle::None)
    showFullScreen();
  else
    showMaximized();
  // A new window maps on top; activating it gives it the keyboard.
  activateWindow();
}

// The window may outlive its screen until the event loop deletes it, and signals can still arrive
// in between. Clearing screen_ makes them end in send without reaching the closed screen.
void ScreenWindow::detach() {
  screen_ = nullptr;
  delete ghost_;
}

QWidget* ScreenWindow::widgetFor(const ControlId& id) const {
  for (const auto& item : items_)
    if (item.id == id) return item.widget;
  return nullptr;
}

// The pointer leads into items_, so it should not be held across a sync, which may add items.
// Callers that send an event copy the id first.
ScreenWindow::Item* ScreenWindow::itemFor(const QObject* widget) {
  for (auto& item : items_)
    if (item.widget == widget) return &item;
  return nullptr;
}

ScreenWindow::Item* ScreenWindow::itemFor(const ControlId& id) {
  for (auto& item : items_)
    if (item.id == id) return &item;
  return nullptr;
}

// --- building

void ScreenWindow::buildItems() {
  // Builds just the rows added since the last call: with 5 items and 7 controls, i takes 5 and 6.
  // This relies on the screen adding rows at the end and keeping the earlier ones in order,
  // because items_[i] is taken to show controls[i].
  const auto& controls = screen_->controls();
  const std::size_t first = items_.size();
  // With nothing new, the stacking and the tab order stay as they are.
  if (first >= controls.size()) return;
  for (std::size_t i = first; i < controls.size(); ++i) {
    Item& item = items_.emplace_back();
    item.id = controls[i].id;
    item.kind = controls[i].kind;
    item.widget = createWidget(item, controls[i]);
  }
  // Controls inside a frame live in the frame's widget, placed relative to it.
  for (std::size_t i = first; i < controls.size(); ++i) {
    // A second loop, since a frame may come later in the table than the controls it holds.
    if (controls[i].parent.empty()) continue;
    // The parent is given by name alone, so the frame is looked up with index -1, that of a
    // control outside an indexed group. If there is no such control, or it is not a frame, the
    // widget stays on the canvas.
    const Item* holder = itemFor(ControlId{controls[i].parent, -1});
    if (!holder || holder->kind != Kind::Frame) continue;
    // setParent hides the widget. The item is still fresh, so the syncItem that follows in sync
    // shows or hides it explicitly.
    items_[i].widget->setParent(holder->widget);
    items_[i].inFrame = true;
  }
  restack();
}

// The handlers capture the id by value and not the Item, as items_ can grow after they are
// connected. The widget is the context of its own connections, so they end with it.
QWidget* ScreenWindow::createWidget(Item& item, const Control& control) {
  const ControlId id = item.id;
  QWidget* widget = nullptr;
  switch (control.kind) {
    case Kind::Label:
    case Kind::Picture: {
      ControlLabel* label =
          control.kind == Kind::Label ? new ControlLabel(canvas_) : new PictureWidget(canvas_);
      // Set before the tab order is laid down.
      label->setFocusable(control.focusable);
      connect(label, &ControlLabel::clicked, label, [this, id] { send(Event::click(id)); });
      connect(label, &ControlLabel::mouseDown, label,
              [this, id](int code) { send(Event::mouseDown(id, code)); });
      connect(label, &ControlLabel::dragStarted, label, [this, id](QPoint at) { startDrag(id, at); });
      connect(label, &ControlLabel::dragMoved, label, [this](QPoint at) { moveDrag(at); });
      connect(label, &ControlLabel::dragEnded, label, [this, id](QPoint at) { endDrag(id, at); });
      widget = label;
      break;
    }
    case Kind::Button: {
      auto* button = new CaptionButton(canvas_);
      // Space on a button that answers presses counts as a left press.
      connect(button, &QPushButton::clicked, button, [this, id, button] {
        send(button->mouseDownOnly() ? Event::mouseDown(id, kLeftButton) : Event::click(id));
      });
      connect(button, &CaptionButton::mouseDown, button,
              [this, id](int code) { send(Event::mouseDown(id, code)); });
      widget = button;
      break;
    }
    case Kind::TextBox: {
      auto* edit = new QLineEdit(canvas_);
      // The window sees the keys before the edit does, and filterTextKey decides which of them get
      // through.
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::textChanged, edit, [this, id](const QString& text) {
        // Writing the caption into the edit emits textChanged as well. While syncing_ is set the
        // change is the program's own and must not come back as the user's.
        if (!syncing_) send(Event::change(id, text.toStdString()));
      });
      widget = edit;
      break;
    }
    case Kind::Option: {
      auto* option = new OptionButton(canvas_);
      // Listens to clicked rather than toggled, because setChecked in applyText emits toggled but
      // not clicked: a sync does not look like a press.
      connect(option, &QRadioButton::clicked, option, [this, id] { send(Event::click(id)); });
      widget = option;
      break;
    }
    case Kind::Frame:
      widget = new FrameBox(canvas_);
      break;
    case Kind::Shape:
      widget = new ShapeWidget(canvas_);
      break;
    case Kind::Line:
      widget = new LineWidget(canvas_);
      break;
  }
  widget->setObjectName(objectNameFor(id));
  return widget;
}

void ScreenWindow::restack() {
  // Labels, shapes, lines and pictures lie under the other controls; within
  // each layer a later row lies above an earlier one.
  const auto& controls = screen_->controls();
  // raise puts a widget on top of its siblings, so the last one raised wins. For the rows button
  // A, label B, button C the first pass raises B and the second A and C, which gives B, A, C from
  // bottom to top.
  for (const bool lower : {true, false})
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (controls[i].lightweight() == lower) items_[i].widget->raise();
  // The ghost has no item, so the loops above would leave it under the controls.
  if (ghost_) ghost_->raise();

  // The Tab key follows the order of the table. Widgets that take no focus are left out and their
  // neighbours joined: of the rows button, plain label, text box, the button leads straight to the
  // text box.
  QWidget* previous = nullptr;
  for (auto& item : items_) {
    if (item.widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, item.widget);
    previous = item.widget;
  }
}

// --- layout

void ScreenWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void ScreenWindow::relayout() {
  const int barHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), barHeight);
  // The canvas gets what the bar leaves. In a window 20 pixels high under a bar of 24 its height
  // is 0, not -4.
  const QRect client(0, barHeight, width(), std::max(0, height() - barHeight));
  canvas_->setGeometry(client);
  if (!screen_) return;
  const ScreenProperties& p = screen_->properties();
  // Fitted to a rectangle at (0, 0), not to client, because the widgets are placed in the canvas's
  // own coordinates.
  const DesignScale scale = DesignScale::fit(QRect(QPoint(0, 0), client.size()), p.width, p.height);
  // With the same scale no widget would move. A resize that changes just the bar's width ends
  // here.
  if (scale == scale_) return;
  scale_ = scale;
  // syncItem can rewrite a text box, which must not be reported as typing.
  FlagScope guard(syncing_);
  const auto& controls = screen_->controls();
  // Runs over the items, not the controls: a row the screen has added since the last sync has no
  // widget yet and waits for the next one. The flag makes places and fonts be applied again
  // although the controls are the same.
  for (std::size_t i = 0; i < items_.size(); ++i) syncItem(items_[i], controls[i], true, false);
}

// --- syncing

void ScreenWindow::sync() {
  if (!screen_) return;
  FlagScope guard(syncing_);
  // Comes first, so that the loop below finds an item for the new rows too.
  buildItems();
  const bool firstTime = !windowSynced_;
  // Compared before syncWindow, which stores the new colour in background_. The answer is passed
  // on to the items because labels, options and frames without a colour of their own are painted
  // in the screen's.
  const bool backgroundChanged = firstTime || screen_->properties().background != background_;
  syncWindow(firstTime, backgroundChanged);
  windowSynced_ = true;
  const auto& controls = screen_->controls();
  for (std::size_t i = 0; i < items_.size(); ++i) syncItem(items_[i], controls[i], false, backgroundChanged);
  if (menuView_) menuView_->sync(screen_->menuBar());

  // A count rather than a comparison of controls, so that asking twice for the same control is
  // noticed. The number is stored even if the control cannot take the focus now, so a request is
  // tried once. It comes after the items are synced, when visible and enabled are up to date.
  if (screen_->focusRequests() != focusRequests_) {
    focusRequests_ = screen_->focusRequests();
    const Item* item = itemFor(screen_->focus());
    // isVisibleTo asks whether the control would show if the window did. During the constructor's
    // sync the window is still hidden, and isVisible would turn the first focus away.
    if (item && item->widget->isVisibleTo(this) && item->widget->isEnabled() &&
        item->widget->focusPolicy() != Qt::NoFocus)
      item->widget->setFocus(Qt::OtherFocusReason);
  }
}

void ScreenWindow::syncWindow(bool firstTime, bool backgroundChanged) {
  const ScreenProperties& p = screen_->properties();
  if (backgroundChanged) {
    background_ = p.background;
    QPalette palette;
    setEveryColor(palette, QPalette::Window, toQColor(background_));
    setPalette(palette);
  }
  if (firstTime || p.title != title_) {
    title_ = p.title;
    setWindowTitle(toQString(title_));
  }
  if (firstTime || p.icon != icon_) {
    icon_ = p.icon;
    // No picture: the toolkit's default icon.
    setWindowIcon(assets_.icon(icon_));
  }
}

void ScreenWindow::syncItem(Item& item, const Control& c, bool layoutChanged, bool backgroundChanged) {
  // A reference to what the widget shows now. It must not be overwritten before the comparisons
  // are done, which is why applied is assigned at the end.
  const Control& old = item.applied;
  const bool fresh = item.fresh;
  QWidget* widget = item.widget;

  if (fresh || layoutChanged || !sameGeometry(old, c)) applyGeometry(item, c);
  const bool hasFont = c.kind != Kind::Shape && c.kind != Kind::Line && c.kind != Kind::Picture;
  // The pixel size comes from the scale as well as from the points, so a new layout sets the font
  // again even when the control's font is the same.
  if (hasFont && (fresh || layoutChanged || !sameFont(old.font, c.font)))
    widget->setFont(toQFont(c.font, scale_.fontPixels(c.font.points)));
  if (fresh || backgroundChanged || !sameColors(old, c)) applyColors(item, c);
  // Called without a test here, since the user can change a text or an option behind the model's
  // back; applyText compares with the widget itself where that matters.
  applyText(item, c);

  if (fresh || c.border != old.border || c.align != old.align) {
    // The cast also succeeds for pictures, which are ControlLabels too; the test of the kind keeps
    // frame and alignment to real labels.
    if (auto* label = qobject_cast<ControlLabel*>(widget); label && c.kind == Kind::Label) {
      label->setAlignment(Qt::AlignTop | horizontal(c.align));
      label->setFrameStyle(c.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setAlignment(horizontal(c.align) | Qt::AlignVCenter);
      edit->setFrame(c.border);
    }
  }
  if (fresh || c.picture != old.picture || c.captionUnderPicture != old.captionUnderPicture ||
      c.stretch != old.stretch) {
    if (auto* button = qobject_cast<CaptionButton*>(widget))
      button->setPicture(assets_.renderer(c.picture), c.captionUnderPicture);
    else if (auto* picture = qobject_cast<PictureWidget*>(widget))
      picture->setPicture(assets_.renderer(c.picture), c.stretch);
  }
  if (auto* button = qobject_cast<CaptionButton*>(widget)) button->setMouseDownOnly(c.mouseDownOnly);
  if (auto* label = qobject_cast<ControlLabel*>(widget)) {
    label->setDraggable(c.draggable);
    label->setMouseDownOnly(c.mouseDownOnly);
  }
  // Caption and picture are what the name is taken to depend on. If accessibleNameFor comes to
  // read something else, that belongs in this test.
  if (fresh || c.caption != old.caption || c.picture != old.picture)
    widget->setAccessibleName(accessibleNameFor(c));

  if (fresh || c.enabled != old.enabled) widget->setEnabled(c.enabled);
  // A new widget is shown or hidden explicitly, so that it does not simply
  // follow its parent.
  if (fresh || widget->isHidden() == c.visible) widget->setVisible(c.visible);

  item.applied = c;
  item.fresh = false;
}

void ScreenWindow::applyGeometry(Item& item, const Control& c) {
  // Inside a frame the place is relative to the frame's widget, so the scale's origin must not be
  // added again.
  const bool fromOrigin = !item.inFrame;
  if (item.kind == Kind::Line) {
    const QPoint from = scale_.point(c.x1, c.y1, fromOrigin);
    const QPoint to = scale_.point(c.x2, c.y2, fromOrigin);
    // The width is given in design pixels, so it is turned into twips and then scaled: where one
    // design pixel takes two on the display, a width of 1 gives 2.
    const double pixels = c.lineWidth * scale_.pixelsPerTwip() * kTwipsPerPixel;
    // A thin line on a small display could round to nothing: 0.4 gives 0, which becomes 1.
    const int pen = std::max(1, static_cast<int>(std::lround(pixels)));
    // Leaves room for the pen on both sides. With a pen of 3 the margin is 2, and a line from (10,
    // 20) to (50, 20) gets a box from (8, 18) to (52, 22).
    const int margin = pen / 2 + 1;
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    item.widget->setGeometry(box);
    // The widget draws in its own coordinates, so the box's corner is taken off: in that example
    // the line runs from (2, 2) to (42, 2).
    static_cast<LineWidget*>(item.widget)->setLine(from - box.topLeft(), to - box.topLeft(), pen);
    return;
  }
  item.widget->setGeometry(scale_.rect(c.at, fromOrigin));
  if (auto* button = qobject_cast<CaptionButton*>(item.widget))
    button->setPictureSide(scale_.length(kIconTwips));
  if (auto* picture = qobject_cast<PictureWidget*>(item.widget))
    picture->setNaturalScale(scale_.pixelsPerTwip() * kTwipsPerPixel);
}

void ScreenWindow::applyColors(Item& item, const Control& c) {
  const QColor text = colorOr(c.foreColor, SystemColor::WindowText);
  const QColor screen = toQColor(background_);
  // Starts empty each time, so a role not set below is inherited. That is how a button or text box
  // whose colour is taken away gets its usual one back.
  QPalette palette;
  switch (item.kind) {
    case Kind::Label:
      setActiveColor(palette, QPalette::WindowText, text);
      // Without a fill, whatever lies under a transparent label shows through.
      item.widget->setAutoFillBackground(!c.transparent);
      // Without its own colour the label takes the screen's, also inside a frame of another
      // colour.
      setEveryColor(palette, QPalette::Window, c.backColor ? toQColor(*c.backColor) : screen);
      item.widget->setPalette(palette);
      break;
    case Kind::Button:
      if (c.foreColor) setActiveColor(palette, QPalette::ButtonText, text);
      if (c.backColor) setEveryColor(palette, QPalette::Button, toQColor(*c.backColor));
      item.widget->setPalette(palette);
      break;
    case Kind::TextBox:
      if (c.foreColor) setActiveColor(palette, QPalette::Text, text);
      if (c.backColor) setEveryColor(palette, QPalette::Base, toQColor(*c.backColor));
      item.widget->setPalette(palette);
      break;
    case Kind::Option:
    case Kind::Frame:
      setActiveColor(palette, QPalette::WindowText, text);
      setEveryColor(palette, QPalette::Window, c.backColor ? toQColor(*c.backColor) : screen);
      item.widget->setAutoFillBackground(true);
      item.widget->setPalette(palette);
      break;
    case Kind::Shape:
      static_cast<ShapeWidget*>(item.widget)
          ->setShape(c.shape, toQColor(c.fill), systemColor(SystemColor::WindowText));
      break;
    case Kind::Line:
      static_cast<LineWidget*>(item.widget)->setColor(colorOr(c.lineColor, SystemColor::WindowText));
      break;
    case Kind::Picture:
      break;
  }
}

void ScreenWindow::applyText(Item& item, const Control& c) {
  // Runs before syncItem stores the new control, so applied still holds the caption the widget was
  // last given.
  const bool captionChanged = item.fresh || c.caption != item.applied.caption;
  switch (item.kind) {
    case Kind::Label:
      if (captionChanged) static_cast<QLabel*>(item.widget)->setText(toQString(c.caption));
      break;
    case Kind::Button:
      if (captionChanged) static_cast<CaptionButton*>(item.widget)->setCaption(toQString(c.caption));
      break;
    case Kind::Frame:
      if (captionChanged) static_cast<QGroupBox*>(item.widget)->setTitle(toQString(c.caption));
      break;
    case Kind::Option: {
      // The user may have toggled the widget: the model decides.
      auto* option = static_cast<OptionButton*>(item.widget);
      if (captionChanged) option->setCaption(toQString(c.caption));
      if (option->isChecked() != c.checked) option->setChecked(c.checked);
      break;
    }
    case Kind::TextBox: {
      // Compared with what the edit shows, not with applied, because typing changes the edit
      // first.
      auto* edit = static_cast<QLineEdit*>(item.widget);
      const QString text = toQString(c.caption);
      const QString shown = edit->text();
      // Setting the same text again would move the cursor and drop the selection and the undo
      // history.
      if (shown == text) break;
      // Keep the cursor where the user was, moved by what the rewrite added
      // or removed (a case change leaves it in place).
      const qsizetype cursor = edit->cursorPosition() + (text.size() - shown.size());
      edit->setText(text);
      edit->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(cursor, 0, text.size())));
      break;
    }
    case Kind::Shape:
    case Kind::Line:
    case Kind::Picture:
      break;
  }
}

// --- events

char16_t ScreenWindow::send(const Event& event) {
  // Without a screen or a dispatcher the answer is 0, which filterTextKey reads as a character
  // refused.
  if (!screen_ || !dispatch_) return 0;
  char16_t result = 0;
  // An exception must not travel through Qt's event loop, so it ends here with a line on the error
  // stream.
  try {
    // The handler may close this very screen and detach the window, so screen_ is tested again
    // before the sync. If it throws, result stays 0.
    result = dispatch_(*screen_, event);
  } catch (const std::exception& error) {
    std::cerr << "quorina: " << objectName().toStdString() << ": " << error.what() << std::endl;
  } catch (...) {
    std::cerr << "quorina: " << objectName().toStdString() << ": unknown error" << std::endl;
  }
  // Also after a failed handler, or an event the navigator turned away.
  if (screen_) sync();
  return result;
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const Item* item = itemFor(watched);
    if (item && item->kind == Kind::TextBox) return filterTextKey(item->id, watched, event);
  }
  return QWidget::eventFilter(watched, event);
}

// Returning true keeps the key from the edit, false lets the edit handle it. A press that types
// something is first offered to the screen, whose answer is the character to use instead.
bool ScreenWindow::filterTextKey(const ControlId& id, QObject* watched, QEvent* event) {
  const ControlId control = id;  // the event may change the table
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyRelease) {
    // A held key sends a release with each repeat; the screen hears of the real one alone.
    if (!key->isAutoRepeat()) send(Event::keyUp(control, windowsKeyCode(*key)));
    return false;
  }
  const std::optional<char16_t> typed = typedCharacter(*key);
  if (!typed) return false;  // shortcuts, paste and keys that type nothing pass untouched
  // The handler may close the screen and with it the edit, so the edit is watched and tested again
  // before it is used.
  QPointer<QLineEdit> edit(static_cast<QLineEdit*>(watched));
  const char16_t result = send(Event::keyPress(control, *typed));
  if (!edit || !screen_) return true;
  // The same character back means no objection, and the edit types it itself. For "a" answered
  // with "A" the original key is swallowed and "A" inserted below, replacing a selection as typing
  // would. That insertion emits textChanged outside a sync, so the screen gets its change event.
  if (result == *typed) return false;
  if (result == 0 || result == kEnterCharacter) return true;
  if (result == kBackspaceCharacter)
    edit->backspace();
  else
    edit->insert(QString(QChar(result)));
  return true;
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
  // Screens close through the program only; a window manager's close is ignored.
  if (event->spontaneous())
    event->ignore();
  else
    QWidget::closeEvent(event);
}

// --- dragging

void ScreenWindow::startDrag(const ControlId& id, QPoint pressedAt) {
  const Item* item = itemFor(id);
  if (!item || !screen_) return;
  // Clears away the ghost of a drag that did not reach its end.
  delete ghost_;
  const QPixmap shot = item->widget->grab();
  QPixmap faded(shot.size());
  // Without the same ratio the copy would come out at another size on a high-density display.
  faded.setDevicePixelRatio(shot.devicePixelRatio());
  faded.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixmap it paints on is handed to the label.
    QPainter painter(&faded);
    painter.setOpacity(kGhostOpacity);
    painter.drawPixmap(0, 0, shot);
  }
  ghost_ = new QLabel(canvas_);
  ghost_->setObjectName(QStringLiteral("dragGhost"));
  // The ghost lies under the pointer and must not catch the mouse events of the drag.
  ghost_->setAttribute(Qt::WA_TransparentForMouseEvents);
  ghost_->setPixmap(faded);
  ghost_->resize(item->widget->size());
  // Mapped through the canvas because the control may sit in a frame, while the ghost is a child
  // of the canvas.
  ghost_->move(item->widget->mapTo(canvas_, QPoint(0, 0)));
  ghostOffset_ = pressedAt;
  ghost_->show();
  ghost_->raise();
}

void ScreenWindow::moveDrag(QPoint globalPos) {
  // Keeps the grabbed point under the pointer: pressed at (10, 5) in the control, with the pointer
  // at (200, 100) on the canvas, the ghost stands at (190, 95).
  if (ghost_) ghost_->move(canvas_->mapFromGlobal(globalPos) - ghostOffset_);
}

void ScreenWindow::endDrag(const ControlId& id, QPoint globalPos) {
  const ControlId dragged = id;
  delete ghost_;
  if (!screen_) return;
  // Dropped where no control lies, or on the dragged control alone, nothing is sent.
  if (const Item* target = topmostAt(canvas_, canvas_->mapFromGlobal(globalPos), dragged)) {
    // Copied because send syncs, and items added there could leave target pointing at nothing.
    const ControlId on = target->id;
    send(Event::drop(dragged, on));
  }
}

// pos is in the container's coordinates. A control inside a frame wins over the frame, which is
// the answer when none of its own controls is hit. For a frame at (100, 50), the point (130, 70)
// is looked up inside it as (30, 20).
const ScreenWindow::Item* ScreenWindow::topmostAt(QWidget* container, QPoint pos,
                                                  const ControlId& excluded) const {
  // Children are listed in stacking order, the topmost last.
  const QObjectList& children = container->children();
  for (auto child = children.crbegin(); child != children.crend(); ++child) {
    auto* widget = qobject_cast<QWidget*>(*child);
    if (!widget || widget->isHidden() || widget == ghost_ || !widget->geometry().contains(pos)) continue;
    // itemFor has no const form but changes nothing, and the result is handed on as const.
    const Item* item = const_cast<ScreenWindow*>(this)->itemFor(widget);
    // Children that stand for no control of the screen are passed over.
    if (!item) continue;
    if (item->kind == Kind::Frame)
      if (const Item* inner = topmostAt(widget, pos - widget->pos(), excluded)) return inner;
    // A line covers its bounding box only on paper: it is never a target.
    if (item->id == excluded || item->kind == Kind::Line) continue;
    return item;
  }
  return nullptr;
}

}  // namespace ui::qt
