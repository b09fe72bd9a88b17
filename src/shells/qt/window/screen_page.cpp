#include "shells/qt/window/screen_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <iostream>
#include <utility>

#include "core/model/accessibility.h"
#include "core/model/tab_order.h"
#include "shells/qt/accessibility/accessible_roles.h"
#include "shells/qt/accessibility/announcer.h"
#include "shells/qt/drawing/appearance.h"
#include "shells/qt/drawing/assets.h"
#include "shells/qt/drawing/drawing_cache.h"
#include "shells/qt/keyboard/commands_popup.h"
#include "shells/qt/keyboard/text_keys.h"
#include "shells/qt/widgets/control_sync.h"
#include "shells/qt/widgets/control_widgets.h"
#include "shells/qt/widgets/cursor_blink.h"
#include "shells/qt/widgets/label_drag.h"
#include "shells/qt/window/menu_bar_view.h"
#include "shells/qt/window/title_strip.h"

namespace ui::qt {

namespace {

// Sets a flag for the life of a scope, restoring the old value after it.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = old_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

ScreenPage::ScreenPage(Screen& screen, AssetLibrary& assets, const Dispatch& dispatch,
                       CursorBlink& cursorBlink, QWidget* window)
    : QWidget(window), screen_(&screen), assets_(assets), dispatch_(dispatch), cursorBlink_(cursorBlink) {
  const ScreenProperties& p = screen.properties();
  setObjectName(toQString(p.name));
  // The page paints the screen's colour itself: a palette change would
  // travel to every widget of the page and have it painted twice.
  setAttribute(Qt::WA_OpaquePaintEvent);

  if (p.border != BorderStyle::None) titleStrip_ = new TitleStrip(this);
  if (!screen.menuBar().empty()) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    // The desktop's menu colours, not the screen's: every role set explicitly,
    // so that none is inherited from the page.
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    menuBar_->setPalette(desktop);
    menuView_ =
        std::make_unique<MenuBarView>(*menuBar_, screen.menuBar(), window ? window->size() : QSize(),
                                      [this](const std::string& name) { send(Event::menuCommand(name)); });
  }
  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("canvas"));
  exposeShownChildrenOnly(*this);
  exposeShownChildrenOnly(*canvas_);
  makeAnnouncer();
  textKeys_ = new TextKeys([this](const Event& event) { return send(event); }, this);
  drag_ = std::make_unique<LabelDrag>(
      *canvas_, items_,
      [this](const ControlId& dragged, const ControlId& on) { send(Event::drop(dragged, on)); });
  // Lay out for the final size at once, so that nothing is fitted twice.
  if (window) setGeometry(window->rect());
  relayout();
  sync();
  // The screen finishes opening in the same event; its next sync is the
  // first that is seen and heard.
  building_ = false;
}

ScreenPage::~ScreenPage() = default;

void ScreenPage::detach() {
  screen_ = nullptr;
  drag_->cancel();
  // A page kept for later holds no drawings meanwhile: they are made again,
  // at the sizes then needed, when it is shown.
  delete findChild<DrawingCache*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ScreenPage::matches(const Screen& screen) const {
  const ScreenProperties& p = screen.properties();
  if (objectName() != toQString(p.name) || (titleStrip_ != nullptr) != (p.border != BorderStyle::None) ||
      (menuBar_ != nullptr) != !screen.menuBar().empty())
    return false;
  const auto& controls = screen.controls();
  if (controls.size() != items_.size()) return false;
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].id != items_[i].id || controls[i].kind != items_[i].kind ||
        controls[i].parent != items_[i].applied.parent)
      return false;
  return true;
}

bool ScreenPage::rebind(Screen& screen) {
  if (screen_ || !matches(screen)) return false;
  screen_ = &screen;
  // A new screen counts its requests from the start.
  focusRequests_ = 0;
  announcements_ = 0;
  focusBeforeEvent_ = nullptr;
  synced_ = false;
  building_ = true;
  // A notification of its own, as on a new page: Orca mostly passed over the
  // first words of a screen on one it had met before.
  delete announcer_;
  makeAnnouncer();
  {
    // What the child left behind on the last screen goes: a button held
    // down, a box's text and its undo history (setting the text clears it).
    FlagScope guard(syncing_);
    for (ControlItem& item : items_) {
      if (auto* button = qobject_cast<QAbstractButton*>(item.widget)) button->setDown(false);
      if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
        const Control* c = screen.find(item.id);
        edit->setText(c ? toQString(c->caption) : QString());
      }
    }
  }
  sync();
  building_ = false;
  return true;
}

QWidget* ScreenPage::widgetFor(const ControlId& id) const {
  const ControlItem* item = items_.find(id);
  return item ? item->widget : nullptr;
}

QLabel* ScreenPage::dragGhost() const { return drag_->ghost(); }

// --- building

void ScreenPage::buildItems() {
  const auto& controls = screen_->controls();
  const std::size_t first = items_.size();
  if (first >= controls.size()) return;
  for (std::size_t i = first; i < controls.size(); ++i) {
    ControlItem& item = items_.add();
    item.id = controls[i].id;
    item.kind = controls[i].kind;
    item.widget = createWidget(item, controls[i]);
  }
  // Controls inside a frame live in the frame's widget, placed relative to it.
  for (std::size_t i = first; i < controls.size(); ++i) {
    if (controls[i].parent.empty()) continue;
    const ControlItem* holder = items_.find(ControlId{controls[i].parent, -1});
    if (!holder || holder->kind != Kind::Frame) continue;
    items_[i].widget->setParent(holder->widget);
    items_[i].inFrame = true;
  }
  restack();
}

QWidget* ScreenPage::createWidget(const ControlItem& item, const Control& control) {
  const ControlId id = item.id;
  QWidget* widget = nullptr;
  switch (item.kind) {
    case Kind::Label:
    case Kind::Picture: {
      ControlLabel* label = item.kind == Kind::Label ? new ControlLabel(canvas_) : new PictureWidget(canvas_);
      connect(label, &ControlLabel::focusTaken, label, [this, id] { bringToFront(id); });
      connect(label, &ControlLabel::clicked, label, [this, id] { send(Event::click(id)); });
      connect(label, &ControlLabel::mouseDown, label,
              [this, id](int code) { send(Event::mouseDown(id, code)); });
      connect(label, &ControlLabel::dragStarted, label, [this, id](QPoint at) {
        if (screen_) drag_->start(id, at);
      });
      connect(label, &ControlLabel::dragMoved, label, [this](QPoint at) { drag_->move(at); });
      connect(label, &ControlLabel::dragEnded, label, [this, id](QPoint at) { drag_->end(id, at); });
      widget = label;
      break;
    }
    case Kind::Button: {
      auto* button = new CaptionButton(canvas_);
      button->setDecorative(control.decorative);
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
      auto* edit = new AnswerBox(canvas_);
      // No editing menu (right button or Menu key): the Menu key opens the
      // screen's commands, and a child has no use for Cut and Paste here.
      edit->setContextMenuPolicy(Qt::PreventContextMenu);
      textKeys_->watch(*edit, id);
      cursorBlink_.watch(*edit);
      connect(edit, &QLineEdit::textChanged, edit, [this, id](const QString& text) {
        if (!syncing_) send(Event::change(id, text.toStdString()));
      });
      widget = edit;
      break;
    }
    case Kind::Option: {
      auto* option = new OptionButton(canvas_);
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
  // Set before the tab order is laid down.
  widget->setFocusPolicy(takesKeyboard(control) ? Qt::StrongFocus : Qt::NoFocus);
  // Before anything asks Qt how to tell assistive technologies of it.
  setAccessibleRole(*widget, accessibleRole(control));
  return widget;
}

void ScreenPage::restack() {
  stacking_ = Stacking(screen_->controls());
  for (std::size_t row : stacking_.bottomUp()) items_[row].widget->raise();
  if (QLabel* ghost = drag_->ghost()) ghost->raise();

  QWidget* before = nullptr;
  for (const ControlId& id : tabChain(*screen_)) {
    QWidget* widget = widgetFor(id);
    if (before && widget) QWidget::setTabOrder(before, widget);
    if (widget) before = widget;
  }
}

void ScreenPage::bringToFront(const ControlId& id) {
  for (std::size_t row = 0; row < items_.size(); ++row)
    if (items_[row].id == id) {
      stacking_.bringToFront(row);
      items_[row].widget->raise();
      return;
    }
}

bool ScreenPage::focusNextPrevChild(bool next) {
  if (!screen_) return QWidget::focusNextPrevChild(next);
  const ControlItem* from = items_.find(focusedHere());
  focusOn(nextStop(*screen_, stacking_, from ? &from->id : nullptr, next),
          next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// F10 and the Menu key, which no control of the page takes, open the menu
// bar's commands as a list.
void ScreenPage::keyPressEvent(QKeyEvent* event) {
  const bool commandsKey = event->key() == Qt::Key_F10 || event->key() == Qt::Key_Menu;
  if (!menuBar_ || !commandsKey || event->modifiers() != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  CommandsPopup::open(*menuBar_, focusedHere());
  // The list opens with no command chosen, so that a stray Enter runs none;
  // a screen reader would say nothing until an arrow chose one.
  announcer_->say(toQString(commandsListSentence(screen_->menuBar())));
}

void ScreenPage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), toQColor(background_));
}

// --- layout

void ScreenPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void ScreenPage::relayout() {
  if (titleStrip_) titleStrip_->fitToPage(size());
  if (menuView_) menuView_->fitToPage(size());
  int top = 0;
  for (QWidget* band : {static_cast<QWidget*>(titleStrip_), static_cast<QWidget*>(menuBar_)}) {
    if (!band) continue;
    const int height = band->sizeHint().height();
    band->setGeometry(0, top, width(), height);
    top += height;
  }
  const QRect client(0, top, width(), std::max(0, height() - top));
  canvas_->setGeometry(client);
  if (!screen_) return;
  const ScreenProperties& p = screen_->properties();
  const DesignScale scale = DesignScale::fit({0, 0, client.width(), client.height()}, p.width, p.height);
  if (scale == scale_) return;
  scale_ = scale;
  FlagScope guard(syncing_);
  SyncContext context{scale_, toQColor(background_), assets_};
  context.layoutChanged = true;
  context.building = building_;
  const auto& controls = screen_->controls();
  for (std::size_t i = 0; i < items_.size(); ++i) syncControl(items_[i], controls[i], context);
}

// --- syncing

void ScreenPage::sync() {
  if (!screen_) return;
  FlagScope guard(syncing_);
  buildItems();
  const bool firstTime = !synced_;
  const bool backgroundChanged = firstTime || screen_->properties().background != background_;
  syncPage(firstTime, backgroundChanged);
  synced_ = true;
  SyncContext context{scale_, toQColor(background_), assets_};
  context.backgroundChanged = backgroundChanged;
  context.building = building_;
  const QPointer<QWidget> focused = focusedHere();
  const auto& controls = screen_->controls();
  // A focused control about to go dark lets go of the focus first: the
  // toolkit would hand it down the chain, and each control it passes
  // through repaints its focus mark, only for the focus to move on.
  if (focused)
    if (const ControlItem* item = items_.find(focused.data()))
      if (const Control* c = screen_->find(item->id); c && !screen_->takesInput(*c)) focused->clearFocus();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    syncControl(items_[i], controls[i], context);
    setExposed(*items_[i].widget, exposedToAssistiveTechnology(*screen_, controls[i]));
  }
  if (menuView_) menuView_->sync(screen_->menuBar());
  syncFocus(focused && !canTakeFocus(*focused));
  // After the focus has moved: what the control that takes it says comes
  // with the announcement, not instead of it.
  if (!building_) passAnnouncementOn();
}

void ScreenPage::makeAnnouncer() {
  announcer_ = new Announcer(this);
  connect(announcer_, &Announcer::said, this, &ScreenPage::said);
}

void ScreenPage::passAnnouncementOn() {
  const QString windowName = std::exchange(windowNameHeard_, QString());
  if (screen_->announcementSerial() == announcements_) return;
  announcements_ = screen_->announcementSerial();
  // As the page comes up, the control that takes the focus is read with it:
  // its name and description are not said twice. Within a page Orca does not
  // always read a control the focus moves to (the answer box after "avanti"
  // went unread), so there the whole sentence is said.
  QStringList heardWithFocus;
  QWidget* focused = focusedHere();
  if (focused && !focusBeforeEvent_)
    heardWithFocus << focused->accessibleName() << focused->accessibleDescription();
  if (!windowName.isEmpty()) heardWithFocus << windowName;
  focusBeforeEvent_ = focused;
  announcer_->say(toQString(trimmed(screen_->announcement())), heardWithFocus);
}

void ScreenPage::sayAgain(QStringList heard) {
  if (QWidget* focused = focusedHere())
    heard << focused->accessibleName() << focused->accessibleDescription();
  announcer_->sayAgain(heard);
}

void ScreenPage::syncPage(bool firstTime, bool backgroundChanged) {
  const ScreenProperties& p = screen_->properties();
  if (backgroundChanged) {
    background_ = p.background;
    update(canvas_->geometry());  // the bands above keep the desktop's colours
  }
  bool looksChanged = false;
  if (const QString title = toQString(p.title); firstTime || title != title_) {
    title_ = title;
    if (titleStrip_) titleStrip_->setTitle(title_);
    looksChanged = true;
  }
  if (const QString spoken = toQString(spokenWindowName(p)); spoken != spokenName_) {
    spokenName_ = spoken;
    looksChanged = true;
  }
  if (firstTime || p.icon != iconName_) {
    iconName_ = p.icon;
    icon_ = assets_.icon(iconName_);  // no picture: the toolkit's default icon
    looksChanged = true;
  }
  if (looksChanged && !firstTime) emit windowLooksChanged();
}

void ScreenPage::syncFocus(bool focusWentDark) {
  if (screen_->focusRequests() != focusRequests_) {
    focusRequests_ = screen_->focusRequests();
    const ControlItem* item = items_.find(screen_->focus());
    if (item && canTakeFocus(*item->widget)) {
      item->widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  // The toolkit hands the focus of a control that goes dark to the next one
  // in the chain, which may be anywhere: the child starts again where the
  // screen begins.
  if (focusWentDark) focusFirst();
  settleFocus();
}

bool ScreenPage::canTakeFocus(const QWidget& widget) const {
  // A control's widget as the core says of its row.
  if (const ControlItem* item = items_.find(&widget); item && screen_)
    if (const Control* c = screen_->find(item->id)) return takesFocus(*screen_, *c);
  return widget.isVisibleTo(this) && widget.isEnabled() && widget.focusPolicy() != Qt::NoFocus;
}

QWidget* ScreenPage::focusedHere() const {
  QWidget* focused = window() ? window()->focusWidget() : nullptr;
  return focused && isAncestorOf(focused) ? focused : nullptr;
}

void ScreenPage::focusOn(const std::optional<ControlId>& id, Qt::FocusReason reason) {
  if (!id) return;
  if (QWidget* widget = widgetFor(*id)) widget->setFocus(reason);
}

void ScreenPage::focusFirst() {
  if (screen_) focusOn(startingFocus(*screen_, stacking_));
}

void ScreenPage::takeFocus() {
  if (!screen_ || !isVisible()) return;
  // The page that went behind may have handed its focus down the window's
  // chain into this one, to wherever: the page starts where it should.
  focusOn(focusOnArrival(*screen_, stacking_));
}

void ScreenPage::settleFocus() {
  if (!isVisible()) return;
  const QWidget* focused = focusedHere();
  if (!focused || !canTakeFocus(*focused)) focusFirst();
}

// --- events

std::optional<char16_t> ScreenPage::send(const Event& event) {
  if (!screen_ || !dispatch_) return std::nullopt;
  char16_t result = 0;
  focusBeforeEvent_ = focusedHere();
  try {
    result = dispatch_(*screen_, event);
  } catch (const std::exception& error) {
    std::cerr << "quorina: " << objectName().toStdString() << ": " << error.what() << std::endl;
  } catch (...) {
    std::cerr << "quorina: " << objectName().toStdString() << ": unknown error" << std::endl;
  }
  // Also after a failed handler, or an event the navigator turned away.
  if (!screen_) return std::nullopt;
  sync();
  return result;
}

}  // namespace ui::qt
