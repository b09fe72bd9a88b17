// The voice of quorina --voce: Italian or nothing, a new sentence cuts the one
// being said, and the real module starts against a real speech server and
// keeps silent when that has no Italian voice.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "shells/qt/modules/italian_speaker.h"
#include "shells/qt/modules/voice_module.h"

namespace qt_testing {
namespace {

using ui::qt::ItalianSpeaker;

// Records what it is asked to do, in order.
class FakeEngine : public ui::qt::SpeechEngine {
 public:
  FakeEngine(bool works, QList<QLocale> locales) : works_(works), locales_(std::move(locales)) {}
  bool works() const override { return works_; }
  QList<QLocale> locales() const override { return locales_; }
  // Logged by locale name, so Italian of Italy becomes "voce it_IT" and can be told apart from a
  // sentence.
  void useLocale(const QLocale& locale) override { log.push_back("voce " + locale.name().toStdString()); }
  void stop() override { log.push_back("basta"); }
  void speak(const QString& sentence) override { log.push_back(sentence.toStdString()); }

  // Choices of voice, stops and sentences share one list, so a comparison checks their order as
  // well as their presence.
  std::vector<std::string> log;

 private:
  bool works_;
  QList<QLocale> locales_;
};

struct EngineCase {
  const char* what;
  bool works;
  QList<QLocale> locales;
  std::vector<std::string> log;  // after "Quante palline?" then "Giusto!"
};

void PrintTo(const EngineCase& row, std::ostream* out) { *out << row.what; }

class SpeakerOnAnEngine : public testing::TestWithParam<EngineCase> {};

// Says two sentences and compares the whole log: the voice is chosen once, and each sentence has a
// "basta" before it, which cuts whatever was being said.
TEST_P(SpeakerOnAnEngine, SpeaksItalianOrNothingAndCutsOnANewSentence) {
  FakeEngine engine(GetParam().works, GetParam().locales);
  ItalianSpeaker speaker(engine);
  speaker.say(QStringLiteral("Quante palline?"));
  speaker.say(QStringLiteral("Giusto!"));
  EXPECT_EQ(engine.log, GetParam().log);
  // An empty expected log stands for a speaker without a voice, so hasVoice() has to be false in
  // exactly those rows.
  EXPECT_EQ(speaker.hasVoice(), !GetParam().log.empty());
}

const QLocale kItaly(QLocale::Italian, QLocale::Italy);
const QLocale kSwitzerland(QLocale::Italian, QLocale::Switzerland);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// In the first row Italy comes last in the list and still wins over Switzerland, so the order of
// the engine's list does not decide. In the last row Italian is on offer, but the engine does not
// work and is asked for nothing.
INSTANTIATE_TEST_SUITE_P(
    Voice, SpeakerOnAnEngine,
    testing::Values(EngineCase{"Italian of Italy preferred",
                               true,
                               {kEnglish, kSwitzerland, kItaly},
                               {"voce it_IT", "basta", "Quante palline?", "basta", "Giusto!"}},
                    EngineCase{"any Italian will do",
                               true,
                               {kEnglish, kSwitzerland},
                               {"voce it_CH", "basta", "Quante palline?", "basta", "Giusto!"}},
                    EngineCase{"no Italian voice", true, {kEnglish}, {}},
                    EngineCase{"no speech server", false, {kItaly}, {}}));

// A speech server of the test's own, on a socket of its own, with one voice
// in the given language that says nothing (a command that does nothing, sound
// to nowhere).
class DummySpeechServer {
 public:
  // Writes a configuration, starts the server on it and waits for its socket. False means that
  // some step failed: program not installed, file not written, process not started, or no socket
  // within 20 seconds.
  bool start(const char* language) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty() || !folder_.isValid()) return false;
    // The order matters: the modules folder has to exist before muto.conf is written, since
    // opening a QFile creates no folders. The first step that fails skips the rest.
    if (!write(QStringLiteral("speechd.conf"),
               "AudioOutputMethod \"libao\"\nAddModule \"muto\" \"sd_generic\" \"muto.conf\"\n"
               "DefaultModule muto\n") ||
        !QDir(folder_.path()).mkpath(QStringLiteral("modules")) ||
        !write(QStringLiteral("modules/muto.conf"), QByteArray("GenericExecuteSynth \"true\"\nAddVoice \"") +
                                                        language + "\" \"MALE1\" \"muto\"\n") ||
        !write(QStringLiteral(".libao"), "default_driver=null\n"))
      return false;
    socket_ = folder_.filePath(QStringLiteral("speechd.sock"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder_.path());  // where libao finds its null driver
    server_.setProcessEnvironment(environment);
    // Run as a single foreground process, it stays a child of this test, which can then stop it.
    // Configuration, socket and pid file all lie in the temporary folder, away from a server the
    // user may be running.
    server_.start(program, {QStringLiteral("--run-single"), QStringLiteral("--config-dir"), folder_.path(),
                            QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                            QStringLiteral("--socket-path"), socket_, QStringLiteral("--pid-file"),
                            folder_.filePath(QStringLiteral("speechd.pid")), QStringLiteral("--timeout"),
                            QStringLiteral("0")});
    if (!server_.waitForStarted()) return false;
    // Ready once its socket is there.
    return QTest::qWaitFor([this] { return QFile::exists(socket_); }, 20000);
  }
  // Meaningful after start(), which sets the socket path.
  QString address() const { return QStringLiteral("unix_socket:") + socket_; }
  bool write(const QString& name, const QByteArray& text) {
    // The file closes on return, so it is complete on disk before the server starts reading. A
    // short write counts as a failure.
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
  }
  // Asks the server to end and forces it after five seconds, so it does not outlive the test.
  ~DummySpeechServer() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
  }

 private:
  // Declared before the process, hence destroyed after it: the folder is still there while the
  // server shuts down.
  QTemporaryDir folder_;
  QString socket_;
  QProcess server_;
};

struct ServerCase {
  const char* language;  // of the server's one voice
  ui::qt::VoiceState state;
};

void PrintTo(const ServerCase& row, std::ostream* out) { *out << row.language; }

class VoiceOnARealServer : public testing::TestWithParam<ServerCase> {};

// Points the speech client at the test's own server, loads the real module, waits for it to settle
// and compares its state.
TEST_P(VoiceOnARealServer, StartsAndSpeaksOnlyWithAnItalianVoice) {
  DummySpeechServer server;
  ASSERT_TRUE(server.start(GetParam().language)) << "speech-dispatcher (scripts/deps.sh installs it)";
  // A null array means the variable was unset, an empty one that it was set to nothing; the
  // restoring step below depends on the difference.
  const QByteArray before = qgetenv("SPEECHD_ADDRESS");
  // Set before the module loads, so that the client finds this address when it connects.
  qputenv("SPEECHD_ADDRESS", server.address().toUtf8());
  {
    // The inner block destroys the module before the variable is put back and before the server
    // goes.
    ui::qt::VoiceModule module;
    module.say("Quorina");  // before the module is there: it waits, nothing else does
    module.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&module] { return module.loaded(); }, 30000));
    ui::qt::Voice* voice = module.voice();
    // Loading can be over without having given a voice, so loaded() alone is not enough to go on.
    ASSERT_NE(voice, nullptr) << "the voice module was not found or not loaded";
    // The connection is made after loading; judging the state while it is still Starting would
    // fail on a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([voice] { return voice->state() != ui::qt::VoiceState::Starting; }, 30000));
    EXPECT_EQ(voice->state(), GetParam().state);
    module.say("Giusto! Esatti 1, errati 0.");
  }
  if (before.isNull())
    qunsetenv("SPEECHD_ADDRESS");
  else
    qputenv("SPEECHD_ADDRESS", before);
}

// The server works in both rows and differs in the language of its voice, so "en" ending Silent is
// due to the language and not to a missing server.
INSTANTIATE_TEST_SUITE_P(Voice, VoiceOnARealServer,
                         testing::Values(ServerCase{"en", ui::qt::VoiceState::Silent},
                                         ServerCase{"it", ui::qt::VoiceState::Speaking}));

}  // namespace
}  // namespace qt_testing
