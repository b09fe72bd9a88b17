#pragma once
// The page of one open screen inside the program's window: its title strip
// (on screens with a window frame), its menu bar and the canvas where a widget
// stands for every row of the control table. It keeps the widgets in step with
// the model and hands the user's actions back as events.

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/model/screen.h"
#include "shells/qt/drawing/design_scale.h"
#include "shells/qt/widgets/control_items.h"

class QMenuBar;

namespace ui::qt {

class Announcer;
class AssetLibrary;
class CursorBlink;
class LabelDrag;
class MenuBarView;
class TextKeys;
class TitleStrip;

// Runs one event on a screen and returns the character a key press lets in.
using Dispatch = std::function<char16_t(Screen&, const Event&)>;

class ScreenPage : public QWidget {
  Q_OBJECT
 public:
  ScreenPage(Screen& screen, AssetLibrary& assets, const Dispatch& dispatch, CursorBlink& cursorBlink,
             QWidget* window);
  ~ScreenPage() override;

  // Brings every widget up to date with the model.
  void sync();
  // The screen is being destroyed: from now on no event reaches it, and the
  // page lets go of its drawings.
  void detach();
  // Takes up a new screen of the same kind as the one it was detached from,
  // with the same rows of controls: the widgets stay and only what differs
  // is set. False, and nothing changed, when the screen does not match.
  bool rebind(Screen& screen);
  // The page has come to the front: the keyboard goes where the screen asked
  // for it, or else where the child acts first.
  void takeFocus();

  Screen* screen() const { return screen_; }
  QWidget* widgetFor(const ControlId& id) const;
  // The area below the title strip and the menu bar, where the design is drawn.
  QWidget* canvas() const { return canvas_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // The screen's title on screens with a window frame; null on the others.
  TitleStrip* titleStrip() const { return titleStrip_; }
  const DesignScale& scale() const { return scale_; }
  // The translucent picture that follows the pointer while a label is dragged.
  QLabel* dragGhost() const;

  // What the window shows while this page is in front.
  const QString& windowTitle() const { return title_; }
  const QIcon& windowIcon() const { return icon_; }
  // What a screen reader calls the window while this page is in front.
  const QString& spokenName() const { return spokenName_; }
  // Passes the screen's announcements on to screen readers and listeners.
  Announcer& announcer() const { return *announcer_; }
  // Says the last announcement once more to the screen reader, without the
  // focused control's name and description nor the sentences `heard`.
  void sayAgain(QStringList heard);
  // The window has just taken this page's spoken name, which a screen reader
  // says as the window is taken up: the next announcement leaves it out.
  void windowRenamed() { windowNameHeard_ = spokenName_; }

 signals:
  // The window title or icon changed.
  void windowLooksChanged();
  // The page's notification has passed on a sentence.
  void said(const QString& sentence);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Tab, Shift+Tab and the arrows of the controls go to the screen's stops now.
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool matches(const Screen& screen) const;
  void buildItems();
  QWidget* createWidget(const ControlItem& item, const Control& control);
  void restack();
  void relayout();
  void syncPage(bool firstTime, bool backgroundChanged);
  void passAnnouncementOn();
  void makeAnnouncer();
  void syncFocus(bool focusWentDark);
  bool canTakeFocus(const QWidget& widget) const;
  QWidget* focusedHere() const;
  void focusFirst();
  // When no control of the shown page has the keyboard, the first one does.
  void settleFocus();
  std::optional<char16_t> send(const Event& event);

  Screen* screen_;
  AssetLibrary& assets_;
  const Dispatch& dispatch_;
  CursorBlink& cursorBlink_;
  TitleStrip* titleStrip_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QWidget* canvas_ = nullptr;
  std::unique_ptr<MenuBarView> menuView_;
  TextKeys* textKeys_ = nullptr;
  Announcer* announcer_ = nullptr;
  ControlItems items_;
  std::vector<QWidget*> tabOrder_;  // the widgets that take the focus, in reading order
  std::unique_ptr<LabelDrag> drag_;
  DesignScale scale_;
  Color background_ = 0;
  QString title_;
  QString spokenName_;
  QString windowNameHeard_;
  std::string iconName_;
  QIcon icon_;
  unsigned focusRequests_ = 0;
  unsigned announcements_ = 0;  // the serial of the announcement passed on last
  // Where the focus was when the event being handled began.
  QPointer<QWidget> focusBeforeEvent_;
  bool synced_ = false;
  bool building_ = true;  // the screen is still opening: the page is not yet seen
  bool syncing_ = false;  // the widgets are being set from the model
};

}  // namespace ui::qt
