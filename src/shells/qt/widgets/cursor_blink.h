#pragma once
// The text cursor blinks while the child is busy with a text box and stays
// steady once nobody has typed or clicked in one for a while, as desktops do:
// a cursor that blinks for ever wakes the program twice a second for ever.
// The next key, click or focus in a watched box makes it blink again.

#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

namespace ui::qt {

class CursorBlink : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kIdleTimeout{10000};

  explicit CursorBlink(QObject* parent = nullptr);
  // Leaves the desktop's blinking as it found it.
  ~CursorBlink() override;

  void watch(QWidget& box);
  void setIdleTimeout(std::chrono::milliseconds timeout) { idle_.setInterval(timeout); }
  bool blinking() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void wake();
  void rest();

  const int flashTime_;  // the desktop's, in milliseconds; 0: it never blinks
  QTimer idle_;          // single shot: nothing runs once the cursor rests
};

}  // namespace ui::qt
