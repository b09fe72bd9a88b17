// Sound never stops the program: a missing folder, a broken file or a machine
// without an audio device (offscreen, as here) all end in silence, and play()
// returns without throwing, however often and in whatever order it is called.
// The player itself comes from a module loaded in the background.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>
#include <string>
#include <vector>

#include "shells/qt/modules/sound_module.h"
#include "shells/qt/window/qt_platform.h"

namespace {

// A valid one-tenth-of-a-second silent WAV: 8 kHz, 8-bit mono PCM.
QByteArray silentWav() {
  const quint32 samples = 800;
  QByteArray wav;
  const auto u32 = [&wav](quint32 v) {
    const quint32 le = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&le), 4);
  };
  const auto u16 = [&wav](quint16 v) {
    const quint16 le = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&le), 2);
  };
  wav.append("RIFF");
  u32(36 + samples);
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);     // PCM
  u16(1);     // mono
  u32(8000);  // samples per second
  u32(8000);  // bytes per second
  u16(1);     // block align
  u16(8);     // bits per sample
  wav.append("data");
  u32(samples);
  wav.append(QByteArray(samples, '\x80'));
  return wav;
}

class SoundFaults : public ::testing::Test {
 protected:
  // Files load in the background: let them finish, then let the effects'
  // deferred deletions run, so nothing is left for the end of the program.
  ~SoundFaults() override {
    QTest::qWait(200);
    platform.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Writes `contents` as suoni/<file> in the temporary folder; returns its path.
  std::string write(const QString& file, const QByteArray& contents) {
    QDir(folder.path()).mkpath("suoni");
    const QString path = folder.filePath("suoni/" + file);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(contents);
    return path.toStdString();
  }
  // Plays every path twice in turn, letting background loading run between.
  void playAll(const std::vector<std::string>& paths) {
    for (int round = 0; round < 2; ++round) {
      for (const auto& path : paths) {
        EXPECT_NO_THROW(platform->playFile(path)) << path;
        QCoreApplication::processEvents();
      }
    }
  }

  QTemporaryDir folder;
  std::unique_ptr<ui::qt::QtPlatform> platform = std::make_unique<ui::qt::QtPlatform>();
};

// The player lives in a module loaded in the background: it is found, and
// asking for the player before the load is over simply waits for it.
TEST(SoundModule, LoadsInTheBackgroundAndGivesAPlayer) {
  ui::qt::SoundModule module;
  module.loadInBackground();
  module.loadInBackground();  // once only
  EXPECT_NE(module.player(), nullptr);
  ui::qt::SoundModule unprepared;
  EXPECT_NE(unprepared.player(), nullptr);
}

// A module that is not where the program looks (left out of an install, or
// removed) gives no player, so every sound is silence.
TEST(SoundModule, AMissingModuleGivesNoPlayer) {
  ui::qt::SoundModule missing("quorina_nessun_modulo");
  missing.loadInBackground();
  EXPECT_EQ(missing.player(), nullptr);
}

TEST_F(SoundFaults, AMissingFolderOrFileIsSilent) {
  ASSERT_TRUE(folder.isValid());
  playAll({folder.filePath("nessuna/suoni/si1.wav").toStdString(),
           folder.filePath("suoni/no.wav").toStdString(), "", "/"});
}

TEST_F(SoundFaults, AFileThatIsNoWaveIsSilent) {
  ASSERT_TRUE(folder.isValid());
  QByteArray garbage;
  for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 37) & 0xFF));
  playAll({write("si1.wav", garbage)});
}

TEST_F(SoundFaults, AGoodFileWithoutAnAudioDeviceIsSilent) {
  ASSERT_TRUE(folder.isValid());
  const std::string good = write("no.wav", silentWav());
  QByteArray garbage(4096, '\x5A');
  const std::string broken = write("si1.wav", garbage);
  // A new sound stops the one playing, whichever of them failed.
  playAll({good, broken, good, folder.filePath("suoni/si9.wav").toStdString()});
}

// Qt 6.4 never finishes loading a WAV cut short (or empty): the effect stays
// "Loading" and keeps Qt's sample-loading thread busy, and destroying an effect
// whose sound did load then waits for that thread for ever. The platform keeps
// its effects when one is still loading, so the end of the program does not
// hang. (Qt leaks the samples stuck loading; tests/lsan.supp lets that be.)
TEST_F(SoundFaults, ATruncatedFileDoesNotHangTheEndOfTheProgram) {
  ASSERT_TRUE(folder.isValid());
  QByteArray truncated = silentWav();
  truncated.truncate(30);  // a header cut short
  playAll({write("no.wav", silentWav()), write("si1.wav", truncated), write("si2.wav", QByteArray()),
           write("si3.wav", "RIFF")});
  QTest::qWait(200);
  platform.reset();  // hung here before the platform kept its effects
  SUCCEED();
}

}  // namespace
