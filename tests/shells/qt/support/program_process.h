#pragma once
// Runs the built program as a real process, in an environment of the test's
// own: a private runtime folder and a display name no one else uses, so the
// test never meets a copy of the program started by anyone else.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

// Generous: the program may be built with sanitizers on a busy machine.
inline constexpr int kProgramTimeoutMs = 60000;

inline QProcessEnvironment programEnvironment(const QTemporaryDir& runtime, const QString& platform) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":quorina-test"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  return environment;
}

inline void startProgram(QProcess& process, const QProcessEnvironment& environment,
                         const QStringList& arguments = {}) {
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORINA_PROGRAM), arguments);
}

}  // namespace testing_support
