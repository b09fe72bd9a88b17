// One program per user and display: a later copy hands over to the running
// one, which comes to the front; a socket left by a crash is no obstacle.

#include "shells/qt/start/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "shells/qt/support/program_process.h"

namespace {

using testing_support::kProgramTimeoutMs;
using testing_support::programEnvironment;
using testing_support::startProgram;
using ui::qt::SingleInstance;

// What a copy that crashed leaves: a socket file that no one listens on.
void leaveDeadSocket(const QString& path) {
  // The socket address takes raw bytes, so the path is turned into the file system's own encoding
  // first.
  const QByteArray name = QFile::encodeName(path);
  // Zeroed as a whole, because the copy below brings no terminating zero with it.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, so that one zero byte is left after the name. A failed ASSERT in this helper
  // leaves the helper, not the test that called it.
  ASSERT_LT(name.size(), static_cast<qsizetype>(sizeof address.sun_path));
  std::memcpy(address.sun_path, name.constData(), name.size());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  // Binding is what creates the file. There is no listen(), so a connection to it is refused.
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);
  // Closing a Unix socket does not remove its file, which is the state a crash leaves behind.
  ASSERT_TRUE(QFileInfo::exists(path));
}

struct SessionCase {
  const char* name;
  bool deadSocketLeft;
};

void PrintTo(const SessionCase& row, std::ostream* out) { *out << row.name; }

class FirstCopy : public testing::TestWithParam<SessionCase> {};

// Runs the same steps on an empty folder and on one with a dead socket: the first copy has to stay
// in both cases, and two later copies have to find it.
TEST_P(FirstCopy, RunsAndSendsLaterCopiesBackToIt) {
  QTemporaryDir runtime;
  const QString socket = runtime.filePath(QStringLiteral("quorina-session"));
  if (GetParam().deadSocketLeft) leaveDeadSocket(socket);

  SingleInstance first(socket);
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);
  // False means that no running copy took over, so this one stays. It has to be asked before the
  // later copies, or there would be no one for them to reach.
  EXPECT_FALSE(first.handOverToRunningCopy());

  // The second round shows that the first copy goes on listening after it has answered once.
  for (int later = 1; later <= 2; ++later) {
    SingleInstance next(socket);
    EXPECT_TRUE(next.handOverToRunningCopy());
    // Both copies live in this thread, so the wait has to process events for the signal to arrive.
    // The count must equal the round: 1 after the first later copy, 2 after the second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised.count() == later; }, kProgramTimeoutMs))
        << raised.count();
  }
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, FirstCopy,
                         testing::Values(SessionCase{"Fresh", false}, SessionCase{"AfterACrash", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sixteen threads stand in for sixteen programs and race for one socket path. Two meeting points,
// `started` and `decided`, hold them together before and after the decision.
TEST(SingleInstance, CopiesStartedTogetherLeaveExactlyOneRunning) {
  QTemporaryDir runtime;
  const QString socket = runtime.filePath(QStringLiteral("quorina-session"));
  constexpr int kCopies = 16;
  std::atomic<int> started = 0, decided = 0, stayed = 0;
  // Spins until all the copies have added themselves to the count, so kCopies has to match the
  // number of threads or the wait never ends.
  auto waitForAll = [](const std::atomic<int>& count) {
    while (count.load() < kCopies) std::this_thread::yield();
  };
  std::vector<std::thread> copies;
  for (int i = 0; i < kCopies; ++i)
    copies.emplace_back([&] {
      // Built inside the thread that uses it, because a QObject belongs to the thread that created
      // it.
      SingleInstance copy(socket);
      ++started;
      // No copy asks before all sixteen exist, which makes the requests overlap as much as
      // possible.
      waitForAll(started);
      if (!copy.handOverToRunningCopy()) ++stayed;
      ++decided;
      waitForAll(decided);  // the one that stays listens until every copy has asked
    });
  for (std::thread& copy : copies) copy.join();
  // 0 would mean that every copy handed over to another, 2 or more that several took the socket.
  EXPECT_EQ(stayed.load(), 1);
}

TEST(SingleInstance, OneSocketPerUserAndDisplayInThePrivateRuntimeFolder) {
  QTemporaryDir runtime;
  auto session = [&](const char* display, const char* wayland, const QString& runtimeDir) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    // An empty string here means the variable is left out altogether, as in a plain X11 session.
    if (*wayland) environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(wayland));
    if (!runtimeDir.isEmpty()) environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    return SingleInstance::socketPathFor(environment);
  };
  const QString x0 = session(":0", "", runtime.path());
  EXPECT_EQ(QFileInfo(x0).absolutePath(), runtime.path());
  // Copies can meet only if the same environment gives the same path each time.
  EXPECT_EQ(session(":0", "", runtime.path()), x0);
  EXPECT_NE(session(":1", "", runtime.path()), x0);
  // The X display is the same as in x0, so the Wayland name alone has to make the path differ.
  EXPECT_NE(session(":0", "wayland-0", runtime.path()), x0);
  // No runtime folder, or one that does not exist: the temporary folder.
  EXPECT_EQ(QFileInfo(session(":0", "", QString())).absolutePath(), QDir::tempPath());
  // "gone" is never created, so the variable is set but points nowhere.
  EXPECT_EQ(QFileInfo(session(":0", "", runtime.filePath(QStringLiteral("gone")))).absolutePath(),
            QDir::tempPath());
}

TEST(SingleInstance, ASocketOfAnotherUserIsNeverObeyed) {
  QTemporaryDir runtime;
  const QString socket = runtime.filePath(QStringLiteral("quorina-session"));
  QLocalServer stranger;
  ASSERT_TRUE(stranger.listen(socket));
  // The group argument of -1 leaves the group as it is. Changing the owner takes privileges an
  // ordinary user lacks, hence the skip.
  if (::chown(QFile::encodeName(socket).constData(), getuid() + 1, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "giving a file to another user needs root";
  SingleInstance copy(socket);
  // The stranger is listening and could answer, yet the copy has to stay instead of handing over
  // to it.
  EXPECT_FALSE(copy.handOverToRunningCopy());
}

TEST(SingleInstance, ASecondProgramAsksTheRunningOneToComeForwardAndEnds) {
  QTemporaryDir runtime;
  const QProcessEnvironment environment = programEnvironment(runtime, QStringLiteral("offscreen"));
  // The test itself plays the running copy. It takes its path from the same environment the second
  // program is started with, so both arrive at the same socket.
  SingleInstance running(SingleInstance::socketPathFor(environment));
  ASSERT_FALSE(running.handOverToRunningCopy());
  QSignalSpy raised(&running, &SingleInstance::raiseRequested);

  QProcess second;
  startProgram(second, environment);
  ASSERT_TRUE(second.waitForFinished(kProgramTimeoutMs));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  // QSignalSpy::wait() looks for a signal that arrives during the wait. Waiting for the process
  // above runs no event loop here, so the request is still to be delivered.
  EXPECT_TRUE(raised.wait(kProgramTimeoutMs));
}

TEST(SingleInstance, TheRunningProgramAnswersALaterCopy) {
  QTemporaryDir runtime;
  const QProcessEnvironment environment = programEnvironment(runtime, QStringLiteral("offscreen"));
  const QString socket = SingleInstance::socketPathFor(environment);
  QProcess first;
  startProgram(first, environment);
  // The socket file is the outside sign that the program has got as far as listening; asking
  // earlier could make the test's own copy the first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, kProgramTimeoutMs));

  SingleInstance later(socket);
  EXPECT_TRUE(later.handOverToRunningCopy());
  EXPECT_EQ(first.state(), QProcess::Running);
  // Ended and waited for here, before the QProcess and the temporary folder are destroyed.
  first.kill();
  first.waitForFinished(kProgramTimeoutMs);
}

struct RaiseCase {
  const char* name;
  bool modalBoxOpen;
};

void PrintTo(const RaiseCase& row, std::ostream* out) { *out << row.name; }

class RaiseWindows : public testing::TestWithParam<RaiseCase> {};

// Sets up a minimized screen without the keyboard, with or without a message box on it, and checks
// which window becomes active after the raise.
TEST_P(RaiseWindows, RestoresAndActivatesTheProgramAModalBoxKeepingTheKeyboard) {
  QWidget screen;
  screen.setGeometry(0, 0, 400, 300);
  screen.show();
  QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No, &screen);
  // open() returns at once, where exec() would block the test until someone answered the box.
  if (GetParam().modalBoxOpen) box.open();
  QWidget other;
  other.setGeometry(0, 0, 200, 100);
  other.show();
  // Activating another window and then hiding it takes the activation away from the screen and its
  // box.
  QApplication::setActiveWindow(&other);
  other.hide();  // another program took the front and the keyboard
  screen.setWindowState(Qt::WindowMinimized);
  ASSERT_NE(QApplication::activeWindow(), &screen);

  ui::qt::raiseApplicationWindows();

  // With a box open the screen cannot take input, so the keyboard has to go to the box, while the
  // screen is still restored behind it.
  QWidget* expected = GetParam().modalBoxOpen ? static_cast<QWidget*>(&box) : &screen;
  // Activation may come through later events, so it is polled rather than read once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == expected; }, kProgramTimeoutMs))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
  EXPECT_FALSE(screen.windowState().testFlag(Qt::WindowMinimized));
  EXPECT_TRUE(screen.isVisible());
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, RaiseWindows,
                         testing::Values(RaiseCase{"Screen", false}, RaiseCase{"ModalBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
