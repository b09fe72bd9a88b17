#pragma once
// Speaks for a page to whoever listens rather than looks. An invisible widget
// that assistive technologies see as a notification: each new sentence becomes
// its text and it is shown again, which screen readers speak (Orca keeps
// silent on alerts, on a name change of the focused control and on a new
// window title).

#include <QString>
#include <QWidget>

namespace ui::qt {

class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* page);

  const QString& sentence() const { return sentence_; }
  // Tells the screen reader, and the page's other listeners, a new sentence.
  void say(const QString& sentence);

 signals:
  void said(const QString& sentence);

 private:
  QString sentence_;
};

}  // namespace ui::qt
