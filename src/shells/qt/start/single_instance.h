#pragma once
// One running copy per user and display. A copy started while another runs
// asks that one to come to the front and ends, so a child never has two
// programs and two scores. The copies meet on a local socket whose name comes
// from the user and the display; knowing nothing of the windows, it only
// signals, and raiseApplicationWindows() does the rest.

#include <QLocalServer>
#include <QObject>
#include <QString>

class QProcessEnvironment;

namespace ui::qt {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The socket for the user running this process on the display named in
  // `environment` (DISPLAY and WAYLAND_DISPLAY), in the user's private runtime
  // folder when there is one.
  static QString socketPathFor(const QProcessEnvironment& environment);

  explicit SingleInstance(QString socketPath, QObject* parent = nullptr);

  // True when a running copy answered: it has been asked to come to the
  // front and this copy should end. Otherwise this copy listens for later
  // ones from now on (a socket left by a copy that crashed is replaced); if
  // even that fails the program still runs, only without the rule.
  // Copies started at the same moment take turns, so exactly one runs.
  bool handOverToRunningCopy();

 signals:
  // A later copy was started: bring the program to the front.
  void raiseRequested();

 private:
  bool askRunningCopy() const;
  void answerLaterCopies();

  QString socketPath_;
  QLocalServer server_;
};

// Brings every visible top-level window of the application to the front,
// restores it if minimised and activates it; an open modal box comes last so
// that it keeps the keyboard.
void raiseApplicationWindows();

}  // namespace ui::qt
