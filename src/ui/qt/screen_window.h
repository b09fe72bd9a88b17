#pragma once
// The window of one open screen: it builds a widget for every row of the
// screen's control table, keeps them in step with the model and hands the
// user's actions back as events.

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

#include "ui/qt/design_scale.h"
#include "ui/screen.h"

class QMenuBar;

namespace ui::qt {

class AssetLibrary;
class MenuBarView;

// Runs one event on a screen and returns the character a key press lets in.
using Dispatch = std::function<char16_t(Screen&, const Event&)>;

class ScreenWindow : public QWidget {
  Q_OBJECT
 public:
  ScreenWindow(Screen& screen, AssetLibrary& assets, const Dispatch& dispatch);
  ~ScreenWindow() override;

  // Shows the window: full screen when frameless, else maximised.
  void present();
  // Brings every widget up to date with the model.
  void sync();
  // The screen is being destroyed: from now on no event reaches it.
  void detach();

  Screen* screen() const { return screen_; }
  QWidget* widgetFor(const ControlId& id) const;
  // The area below the menu bar, where the design is drawn.
  QWidget* canvas() const { return canvas_; }
  QMenuBar* menuBar() const { return menuBar_; }
  const DesignScale& scale() const { return scale_; }
  // The translucent picture that follows the pointer while a label is dragged.
  QLabel* dragGhost() const { return ghost_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Item {
    ControlId id;
    Kind kind = Kind::Label;
    QWidget* widget = nullptr;
    bool inFrame = false;  // placed relative to its frame
    Control applied;       // the state last given to the widget
    bool fresh = true;
  };

  void buildItems();
  QWidget* createWidget(Item& item, const Control& control);
  void restack();
  void relayout();
  void syncWindow(bool firstTime, bool backgroundChanged);
  void syncItem(Item& item, const Control& control, bool layoutChanged, bool backgroundChanged);
  void applyGeometry(Item& item, const Control& control);
  void applyColors(Item& item, const Control& control);
  void applyText(Item& item, const Control& control);
  Item* itemFor(const QObject* widget);
  Item* itemFor(const ControlId& id);

  char16_t send(const Event& event);
  bool filterTextKey(const ControlId& id, QObject* edit, QEvent* event);
  void startDrag(const ControlId& id, QPoint pressedAt);
  void moveDrag(QPoint globalPos);
  void endDrag(const ControlId& id, QPoint globalPos);
  const Item* topmostAt(QWidget* container, QPoint pos, const ControlId& excluded) const;

  Screen* screen_;
  AssetLibrary& assets_;
  const Dispatch& dispatch_;
  QWidget* canvas_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<MenuBarView> menuView_;
  std::deque<Item> items_;  // in table order; a deque keeps references stable
  DesignScale scale_;
  Color background_ = 0;
  std::string title_, icon_;
  unsigned focusRequests_ = 0;
  bool windowSynced_ = false;
  bool syncing_ = false;  // the widgets are being set from the model
  QPointer<QLabel> ghost_;
  QPoint ghostOffset_;
};

}  // namespace ui::qt
