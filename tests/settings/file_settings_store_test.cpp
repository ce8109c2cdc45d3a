#include "settings/file_settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>

#include "settings/settings_file.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/hang_guard.h"

namespace vortane {
namespace {

using testing::ConfigFolder;
using testing::PutSettingsFile;

class FileSettingsStoreTest : public ::testing::Test {
 protected:
  // Each test starts with the folder empty; a test may have left a file in the folder's place.
  void SetUp() override { ASSERT_TRUE(testing::EmptyConfigFolder()); }
  void TearDown() override { testing::EmptyConfigFolder(); }

  static QString FilePath() { return testing::SettingsFilePath(); }
  static void PutFile(const QByteArray& bytes) { ASSERT_TRUE(PutSettingsFile(bytes)); }
  static QByteArray FileBytes() {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  std::string Read(std::string_view key) {
    return FileSettingsStore().ReadValue("ZRW38204", "VORTANE", key, "<default>");
  }
};

TEST_F(FileSettingsStoreTest, AnAbsentEntryReadsAsTheDefault) {
  EXPECT_EQ(Read("SOUND"), "<default>");
  EXPECT_FALSE(QFile::exists(FilePath())) << "reading creates nothing";
}

TEST_F(FileSettingsStoreTest, AWriteIsInTheFileBeforeItReturnsAndSurvivesARestart) {
  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
  const QByteArray bytes = FileBytes();
  EXPECT_TRUE(bytes.contains("[VORTANE]")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("SOUND=1")) << bytes.toStdString();
  EXPECT_EQ(Read("SOUND"), "1");

  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "0");
  EXPECT_EQ(Read("SOUND"), "1") << "the other entry is kept";
  EXPECT_EQ(Read("COUNT"), "0");
  const QStringList left = QDir(ConfigFolder()).entryList(QDir::Files | QDir::Hidden);
  for (const QString& name : left) {
    EXPECT_TRUE(name == "ZRW38204.conf" || name == "ZRW38204.conf.lock")
        << "no half-written file is left: " << name.toStdString();
  }
}

TEST_F(FileSettingsStoreTest, StoredTextsComeBackAsTheyStand) {
  const struct {
    QByteArray line;
    std::string read;
  } cases[] = {{"SOUND=2", "2"}, {"SOUND=-1", "-1"},     {"SOUND=abc", "abc"}, {"SOUND=1.5", "1.5"},
               {"SOUND=", ""},   {"SOUND=1, 2", "1, 2"}, {" SOUND = 1 ", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    PutFile("[VORTANE]\n" + c.line + "\n");
    EXPECT_EQ(Read("SOUND"), c.read);
  }
}

TEST_F(FileSettingsStoreTest, AFileUpToTheLimitIsReadAndOneByteMoreCountsAsDamaged) {
  const QByteArray entry = "[VORTANE]\nSOUND=1\n;";
  const struct {
    qint64 size;
    std::string read;
  } cases[] = {{kSettingsFileLimit, "1"}, {kSettingsFileLimit + 1, "<default>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    PutFile(entry + QByteArray(c.size - entry.size() - 1, 'x') + "\n");
    ASSERT_EQ(QFileInfo(FilePath()).size(), c.size);
    EXPECT_EQ(Read("SOUND"), c.read);
  }
}

TEST_F(FileSettingsStoreTest, GarbageBytesReadAsDefaultsAndAToggleWritesAFreshFile) {
  PutFile(QByteArray("\xff\xfe\x00[[[VORT\x01\nSOUND\xc3=\x80\x00\x00", 20));
  EXPECT_EQ(Read("COUNT"), "<default>");
  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
  EXPECT_EQ(Read("COUNT"), "1");
}

TEST_F(FileSettingsStoreTest, AWriteKeepsWhatAnotherGameWroteMeanwhile) {
  FileSettingsStore store;
  store.WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
  PutFile("[VORTANE]\nSOUND=1\nCOUNT=1\n[OTHER]\nKEPT=yes\n");
  store.WriteValue("ZRW38204", "VORTANE", "SOUND", "0");
  EXPECT_EQ(FileBytes(), "[VORTANE]\nSOUND=0\nCOUNT=1\n[OTHER]\nKEPT=yes\n");
}

TEST_F(FileSettingsStoreTest, AWriteWhileAnotherGameHoldsTheLockIsDroppedAndTheNextOneLands) {
  PutFile("[VORTANE]\nSOUND=1\n");
  QLockFile other_game(FilePath() + ".lock");
  ASSERT_TRUE(other_game.tryLock());
  FileSettingsStore store;
  const auto took = testing::TimeWithoutHanging(
      [&] { other_game.unlock(); }, [&] { store.WriteValue("ZRW38204", "VORTANE", "SOUND", "0"); });
  EXPECT_LT(took, testing::kHangBound);
  EXPECT_EQ(Read("SOUND"), "1");

  other_game.unlock();
  store.WriteValue("ZRW38204", "VORTANE", "SOUND", "0");
  EXPECT_EQ(Read("SOUND"), "0");
}

// The options through the real store, as the game uses them across a restart.
class OptionsOnDisk : public FileSettingsStoreTest {
 protected:
  struct Table {
    RecordingView view;
    testing::ScriptedRandom random;
    testing::FixedClock clock;
    FileSettingsStore store;
    Game game{view, random, clock, store};
    Table() { game.Form1_Load(); }
  };
};

TEST_F(OptionsOnDisk, AToggleIsReadBackAfterARestart) {
  {
    Table first;
    first.game.Count_OFF_Click();
  }
  Table second;
  EXPECT_TRUE(second.view.Checked(MenuItem::Count_OFF));
  EXPECT_EQ(second.game.session().CountUpOff, 1);
  EXPECT_FALSE(second.view.Checked(MenuItem::Sound_OFF));
}

TEST_F(OptionsOnDisk, AFolderWhereTheFileShouldBeLeavesTheOptionsWorkingInMemory) {
  ASSERT_TRUE(QDir().mkpath(FilePath()));
  Table table;
  EXPECT_EQ(table.game.session().SoundOff, 0);
  table.game.Sound_OFF_Click();
  EXPECT_EQ(table.game.session().SoundOff, 1);
  EXPECT_TRUE(table.view.Checked(MenuItem::Sound_OFF));
  EXPECT_TRUE(QFileInfo(FilePath()).isDir());
}

TEST_F(OptionsOnDisk, AnUnwritableConfigurationFolderLeavesTheOptionsWorkingInMemory) {
  // Permissions do not bind the superuser, but nobody can write into a folder that is a file.
  if (geteuid() == 0) {
    ASSERT_TRUE(testing::PutFileInPlaceOfConfigFolder());
  } else {
    ASSERT_TRUE(QFile::setPermissions(ConfigFolder(), QFile::ReadOwner | QFile::ExeOwner));
  }
  Table table;
  table.game.Count_OFF_Click();
  EXPECT_EQ(table.game.session().CountUpOff, 1);
  EXPECT_TRUE(table.view.Checked(MenuItem::Count_OFF));
  EXPECT_FALSE(QFile::exists(FilePath()));
}

}  // namespace
}  // namespace vortane
