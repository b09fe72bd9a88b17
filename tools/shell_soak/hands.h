#pragma once
// The child's hands on the real program: keys go where the window system
// would send them (the open message box, else the window with the keyboard,
// whose focus widget or open list takes them), and the mouse presses at a
// point of a window, where Qt finds what lies under it.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <random>
#include <string>
#include <vector>

class QMenu;
class QMessageBox;
class QWidget;
class QWindow;

namespace shell_soak {

struct Key {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers;  // while the key is down
  std::string name;
};

// The window the keyboard types into now; null when none has it.
QWindow* KeyWindow();
// One key going down or up (auto-repeated or not); false when no window had the keyboard.
bool KeyDown(const Key& key, bool autoRepeat = false);
bool KeyUp(const Key& key, bool autoRepeat = false);
// One repeat of a held key as X sends it when the toolkit does not pair it:
// a release and a press, unmarked, both stamped with the same moment.
void UnmarkedRepeat(const Key& key);
// Mouse actions at `pos`, in the coordinates of the top-level `window`.
void Click(QWidget& window, QPoint pos, Qt::MouseButton button);
void DoubleClick(QWidget& window, QPoint pos);
void Drag(QWidget& window, QPoint from, QPoint to);

// Answers the message boxes that come up while an input runs, as a child
// would: "Sì", "No" or "OK" with the mouse, Enter, Escape, Space, or a stray
// key first. A key that closes the box comes up after the box is gone, where
// the keyboard is then, as it does on a real keyboard. A list that holds the
// input until it closes (the menu bar's "»" for the commands that do not fit)
// is worked like any open list: an item clicked, arrows, Enter or Escape.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer(std::mt19937_64& rng, std::function<void(const std::string&)> note);

  // Watches while an input runs in the program's `window`.
  void start(QWidget& window);
  // Stops watching, then lets go of the keys that went down on a box.
  void stop();
  // Before those keys come up, the window gets the keyboard back, as a
  // window manager gives it back when a box closes (on X the soak waits a
  // moment for the one running, offscreen it hands it back itself).
  void setWindowManager(bool on) { windowManager_ = on; }
  // Boxes answered since `start`.
  int answered() const { return answered_; }
  // Lists worked since `start`.
  int listsWorked() const { return listsWorked_; }

 private:
  void poll();
  void handBackKeyboard();
  void answerBox(QMessageBox& box);
  void workList(QMenu& list);

  std::mt19937_64& rng_;
  std::function<void(const std::string&)> note_;
  QTimer timer_;
  std::vector<QPointer<QWidget>> working_;  // the boxes and lists being answered
  QPointer<QWidget> window_;
  bool windowManager_ = false;
  int answered_ = 0;
  int listsWorked_ = 0;
  std::vector<Key> stillDown_;
};

}  // namespace shell_soak
