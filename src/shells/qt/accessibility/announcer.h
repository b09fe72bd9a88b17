#pragma once
// Speaks for a page to whoever listens rather than looks. An invisible widget
// that assistive technologies see as a notification: each new sentence becomes
// its text and it is shown again, which screen readers speak (Orca keeps
// silent on alerts, on a name change of the focused control and on a new
// window title).

#include <QString>
#include <QStringList>
#include <QWidget>

namespace ui::qt {

class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* page);

  // The whole of the last announcement, as the page's listeners get it.
  const QString& sentence() const { return sentence_; }
  // What the screen reader is told of it.
  const QString& toScreenReader() const { return toScreenReader_; }
  // Tells the page's other listeners (the voice) a new sentence, and the
  // screen reader what it does not hear anyway: the name and description of
  // the control the focus has just moved to, which it reads as the focus
  // lands, are left out. Nothing left is nothing said to it.
  void say(const QString& sentence, const QStringList& heardWithFocus = {});
  // Tells the screen reader the last announcement once more, without what it
  // hears anyway: for the one made before anybody could listen (the first
  // page's, before its window was shown and taken up).
  void sayAgain(const QStringList& heard);

 signals:
  void said(const QString& sentence);

 private:
  void tellScreenReader(const QStringList& heard);

  QString sentence_;
  QString toScreenReader_;
};

}  // namespace ui::qt
