#include "shells/qt/start/single_instance.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QWidget>

namespace ui::qt {

namespace {

// A local connection is made or refused at once; this only bounds a copy
// that is alive but not accepting.
constexpr int kConnectTimeoutMs = 2000;
constexpr int kTurnTimeoutMs = 5000;

void bringToFront(QWidget* window) {
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->raise();
  window->activateWindow();
}

}  // namespace

QString SingleInstance::socketPathFor(const QProcessEnvironment& environment) {
  // Hashed, since a display name may hold slashes or be long; the user is in
  // the hash too for the shared temporary folder.
  const QString session = QString::number(getuid()) + QLatin1Char('\n') +
                          environment.value(QStringLiteral("WAYLAND_DISPLAY")) + QLatin1Char('\n') +
                          environment.value(QStringLiteral("DISPLAY"));
  const QByteArray hash =
      QCryptographicHash::hash(session.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  // The runtime folder belongs to the user alone: no one else can put a
  // socket there that would send every new copy away.
  QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
  return folder + QStringLiteral("/quorina-") + QString::fromLatin1(hash);
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answerLaterCopies);
}

bool SingleInstance::handOverToRunningCopy() {
  // Copies started together (a double click) take turns from asking to
  // listening, so that exactly one of them stays. Qt takes over a lock left by
  // a copy that crashed; a turn that never comes is not waited for.
  QLockFile turn(socketPath_ + QStringLiteral(".lock"));
  turn.tryLock(kTurnTimeoutMs);
  if (askRunningCopy()) return true;
  // No one answers: the socket, if any, is left from a copy that crashed.
  QLocalServer::removeServer(socketPath_);
  server_.listen(socketPath_);
  return false;
}

bool SingleInstance::askRunningCopy() const {
  // In the shared temporary folder, trust only a socket of this user's.
  const QFileInfo socketFile(socketPath_);
  if (socketFile.exists() && socketFile.ownerId() != getuid()) return false;
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  // Connecting is the whole request.
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::answerLaterCopies() {
  while (QLocalSocket* copy = server_.nextPendingConnection()) copy->deleteLater();
  emit raiseRequested();
}

void raiseApplicationWindows() {
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window != modal) bringToFront(window);
  if (modal) bringToFront(modal);
}

}  // namespace ui::qt
