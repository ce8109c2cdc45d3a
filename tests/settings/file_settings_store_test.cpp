#include "settings/file_settings_store.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "settings/settings_file.h"
#include "settings/settings_update.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/hang_guard.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/settings/disk_snapshot.h"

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

// A file the store cannot read may hold what the player needs; a toggle leaves it whole and the
// option lives for the run only.
TEST_F(FileSettingsStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const QByteArray just_too_big = "[VORTANE]\nSOUND=1\n" + QByteArray(kSettingsFileLimit, 'x');
  const QByteArray cases[] = {
      QByteArray("\xff\xfe\x00[[[VORT\x01\nSOUND\xc3=\x80\x00\x00", 20),
      "[VORTANE]\nSOUND=1\n[BROKEN\n[OTHER]\nKEPT=yes\n",
      just_too_big,
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.left(40).toStdString());
    PutFile(bytes);
    EXPECT_EQ(Read("COUNT"), "<default>");
    FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
    EXPECT_EQ(FileBytes(), bytes);
    EXPECT_EQ(Read("COUNT"), "<default>");
  }
}

// The superuser reads any file; a file of the player's that the player cannot read is tried as
// that player. Whether the write went as it should.
void AsAPlayerWhoCannotReadIt(const std::function<bool()>& write) {
  if (geteuid() != 0) {
    EXPECT_TRUE(write());
    return;
  }
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chown(QFile::encodeName(testing::SettingsFilePath()).constData(), kNobody, kNobody), 0);
  ASSERT_TRUE(QFile::setPermissions(ConfigFolder(), QFileDevice::Permissions(0x7777)));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    _exit(!dropped ? 1 : write() ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: the player could not be taken on; 2: the write went wrong";
}

TEST_F(FileSettingsStoreTest, AFileThePlayerMayWriteButNotReadKeepsWhatItHolds) {
  const QByteArray kept = "[VORTANE]\nSOUND=1\n[OTHER]\nKEPT=yes\n";
  PutFile(kept);
  ASSERT_TRUE(QFile::setPermissions(FilePath(), QFileDevice::WriteOwner));
  // Dropped at once, not tried again and again as if another program kept saving the file: the
  // game's end would wait seconds for it.
  AsAPlayerWhoCannotReadIt([] {
    return WriteEntries(QFile::encodeName(FilePath()), {{"VORTANE", "COUNT", "1"}}) ==
           UpdateOutcome::Refused;
  });
  ASSERT_TRUE(QFile::setPermissions(FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(FileBytes(), kept);
}

// Runs a game's toggles in a child that prepare makes ready, so that what the child changes about
// itself ends with it.
::testing::AssertionResult ToggledInAChild(const std::function<bool()>& prepare,
                                           const std::function<void()>& toggle) {
  const pid_t child = fork();
  if (child < 0) return ::testing::AssertionFailure() << "no child";
  if (child == 0) {
    if (!prepare()) _exit(2);
    // Whatever happens, the child leaves the test program's run to the parent.
    try {
      toggle();
    } catch (...) {
      _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return ::testing::AssertionFailure() << "the child did not end by itself";
  }
  switch (WEXITSTATUS(status)) {
    case 0:
      return ::testing::AssertionSuccess();
    case 2:
      return ::testing::AssertionFailure() << "the child could not be made ready";
    default:
      return ::testing::AssertionFailure() << "the toggle ended the game";
  }
}

// A player whose processes may start no more threads still has the toggle written, at once. The
// superuser may always start one, so the toggle is made as another player.
TEST_F(FileSettingsStoreTest, AToggleIsWrittenWhenNoThreadCanBeStarted) {
  PutFile("[VORTANE]\nSOUND=0\n");
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    ASSERT_EQ(chown(QFile::encodeName(FilePath()).constData(), kNobody, kNobody), 0);
    ASSERT_TRUE(QFile::setPermissions(ConfigFolder(), QFileDevice::Permissions(0x7777)));
  }
  const auto as_a_player_without_threads = [] {
    const bool player = geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 &&
                                           setuid(kNobody) == 0);
    const rlimit no_more{0, 0};
    return player && setrlimit(RLIMIT_NPROC, &no_more) == 0;
  };
  EXPECT_TRUE(ToggledInAChild(as_a_player_without_threads, [] {
    FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
  }));
  EXPECT_EQ(Read("SOUND"), "1");
}

// As on a file system that can neither rename without replacing nor trade two names, as some
// network file systems: the system refuses renames that ask for either.
bool RefuseRenamesWithFlags() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(FileSettingsStoreTest, AFileSystemWithoutRenamesThatKeepOrTradeStillTakesTheToggles) {
  EXPECT_TRUE(ToggledInAChild(&RefuseRenamesWithFlags, [] {
    // The first makes the file, the second replaces it.
    FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
    FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
  }));
  EXPECT_EQ(FileBytes(), "[VORTANE]\nSOUND=1\nCOUNT=1\n");
  const QStringList left =
      QDir(ConfigFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_EQ(left.join(", ").toStdString(), "ZRW38204.conf") << "no copy is left";
}

// A write takes the old file's permissions rather than the usual ones for a new file.
TEST_F(FileSettingsStoreTest, AToggleKeepsTheFilesPermissions) {
  PutFile("[VORTANE]\nSOUND=1\n");
  const auto kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(FilePath(), kept));
  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
  EXPECT_EQ(Read("COUNT"), "1");
  EXPECT_EQ(QFileInfo(FilePath()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            kept);
}

// A file shared with the player's other programs fills up to 64 KiB; the game's own lines always
// find room on top, and a toggle never makes a file that the next start would turn down.
TEST_F(FileSettingsStoreTest, AFileNearTheLimitTakesTheTogglesAndNeverGrowsPastWhatIsRead) {
  const QByteArray ours = "[VORTANE]\nSOUND=1\n[OTHER]\n";
  QByteArray near = ours;
  for (int line = 0; near.size() < 65530 - 20; ++line)
    near += "KEY" + QByteArray::number(line) + "=0\n";
  near += "LAST=" + QByteArray(65530 - near.size() - 6, 'z') + "\n";
  ASSERT_EQ(near.size(), 65530);
  PutFile(near);
  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
  EXPECT_EQ(Read("SOUND"), "1");
  EXPECT_EQ(Read("COUNT"), "1");
  EXPECT_EQ(FileBytes(), ours.left(18) + "COUNT=1\n" + near.mid(18));

  // At the very limit there is no room left: the file stays readable as it was.
  QByteArray full = ours + "LAST=";
  full += QByteArray(kSettingsFileLimit - full.size() - 1, 'z') + "\n";
  ASSERT_EQ(full.size(), kSettingsFileLimit);
  PutFile(full);
  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
  EXPECT_EQ(FileBytes(), full);
  EXPECT_EQ(Read("SOUND"), "1");
}

// The limit is on what the file may hold: a toggle that brings it exactly there is written, one
// that would take it a byte past is not.
TEST_F(FileSettingsStoreTest, AToggleThatBringsTheFileExactlyToTheLimitIsWritten) {
  const QByteArray ours = "[VORTANE]\nSOUND=1\n";
  const QByteArray added = "COUNT=1\n";
  for (const qint64 past : {0, 1}) {
    SCOPED_TRACE(past);
    QByteArray before = ours + "[OTHER]\nLAST=";
    before += QByteArray(kSettingsFileLimit + past - added.size() - before.size() - 1, 'z') + "\n";
    PutFile(before);
    FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
    const QByteArray after = FileBytes();
    if (past == 0) {
      EXPECT_EQ(after, ours + added + before.mid(ours.size()));
      EXPECT_EQ(after.size(), kSettingsFileLimit);
    } else {
      EXPECT_EQ(after, before);
    }
  }
}

// Only the player may look into the folders the game makes for its settings.
TEST_F(FileSettingsStoreTest, TheConfigurationFoldersTheGameMakesAreThePlayersAlone) {
  const testing::SavedConfigLocation saved;
  ASSERT_TRUE(qputenv("XDG_CONFIG_HOME", testing::InConfigFolder("made/config").toUtf8()));
  // What the player's own umask would leave open to others.
  const mode_t umask_before = umask(022);
  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
  umask(umask_before);
  for (const char* folder : {"made", "made/config"}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(QFileInfo(testing::InConfigFolder(folder)).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                  QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
  }
  EXPECT_TRUE(QFileInfo::exists(testing::InConfigFolder("made/config/ZRW38204.conf")));
}

// A settings file kept with the player's other dotfiles: the files beside it are the player's,
// whatever they are named, and only what the game itself left from a write cut short goes.
TEST_F(FileSettingsStoreTest, ALinkedFileKeepsThePlayersFilesBesideItsTarget) {
  const testing::SavedConfigLocation saved;
  ASSERT_TRUE(qputenv("XDG_CONFIG_HOME", testing::InConfigFolder("config").toUtf8()));
  const QByteArray settings = "[VORTANE]\nCOUNT=1\n";
  const std::pair<QString, QByteArray> players[] = {
      {"dotfiles/vortane.ini.backup", settings},
      {"dotfiles/vortane.ini.github", "[core]\n\tname = vortane\n"},
      {"dotfiles/vortane.ini.pinned", ""},
      {"dotfiles/vortane.ini.vortane-new-AbC12", settings},
      {"dotfiles/vortane.ini.vortane-new-AbC1234", settings},
      {"config/ZRW38204.conf.vortane-new-AbC123", settings},
  };
  for (const auto& [name, bytes] : players) ASSERT_TRUE(testing::PutOldFileAt(name, bytes));
  const QString ours = "dotfiles/vortane.ini.vortane-new-XyZ789";
  ASSERT_TRUE(testing::PutOldFileAt(ours, settings));
  ASSERT_TRUE(testing::PutFileAt("dotfiles/vortane.ini.vortane-new-JustNw", settings));
  ASSERT_TRUE(testing::PutFileAt("dotfiles/vortane.ini", settings));
  ASSERT_TRUE(
      QFile::link("../dotfiles/vortane.ini", testing::InConfigFolder("config/ZRW38204.conf")));
  const testing::DiskSnapshot before = testing::TakeDiskSnapshot(ConfigFolder());

  FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "SOUND", "1");

  EXPECT_EQ(Read("SOUND"), "1");
  QFile target(testing::InConfigFolder("dotfiles/vortane.ini"));
  ASSERT_TRUE(target.open(QIODevice::ReadOnly));
  EXPECT_EQ(target.readAll(), "[VORTANE]\nCOUNT=1\nSOUND=1\n") << "the toggle reached the target";
  EXPECT_EQ(QFileInfo(testing::InConfigFolder("config/ZRW38204.conf")).symLinkTarget(),
            target.fileName());
  // A copy of ours that a write of another game may still be making is left to it.
  const QStringList changed =
      testing::ChangedPaths(before, testing::TakeDiskSnapshot(ConfigFolder()));
  EXPECT_EQ(changed, QStringList({"dotfiles/vortane.ini", ours}))
      << changed.join(", ").toStdString();
  for (const auto& [name, bytes] : players) {
    EXPECT_TRUE(QFileInfo::exists(testing::InConfigFolder(name))) << name.toStdString();
  }
}

// Every line that is not the game's own entry comes through a toggle byte for byte.
TEST_F(FileSettingsStoreTest, AToggleKeepsEveryOtherLineOfTheFileByteForByte) {
  const QByteArray before =
      "; kept by hand\r\n[OTHER]\r\n  SPACED  =  out  \r\nTRAILING=cr\r\r\n\r\n"
      "[VORTANE]\r\n# note\r\nSOUND = 0\r\nX=\xe9t\xe9";
  PutFile(before);
  {
    FileSettingsStore store;
    store.WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
    store.WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
    store.WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
  }
  QByteArray after = before;
  after.replace("SOUND = 0\r\n", "SOUND=1\r\n");
  EXPECT_EQ(FileBytes(), after + "\nCOUNT=1\n");
}

TEST_F(FileSettingsStoreTest, AConfigurationFolderWhoseNameIsNotTextIsReadAndWritten) {
  const testing::SavedConfigLocation saved;
  const QByteArray root = QFile::encodeName(ConfigFolder());
  const struct {
    const char* variable;
    QByteArray value;
    QByteArray folder;
  } cases[] = {
      {"XDG_CONFIG_HOME", root + "/caf\xe9", root + "/caf\xe9"},
      {"HOME", root + "/h\xf4me", root + "/h\xf4me/.config"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    qunsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(setenv(c.variable, c.value.constData(), 1), 0);
    const QByteArray file = c.folder + "/ZRW38204.conf";
    ASSERT_TRUE(std::filesystem::create_directories(c.folder.toStdString()));
    std::ofstream(file.toStdString()) << "[VORTANE]\nSOUND=1\n";
    EXPECT_EQ(Read("SOUND"), "1");
    FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "COUNT", "1");
    std::ifstream written(file.toStdString());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}),
              "[VORTANE]\nSOUND=1\nCOUNT=1\n");
    EXPECT_FALSE(std::filesystem::exists((file + ".lock").toStdString())) << "the lock is let go";
    // The name read as text and written back would have the replacement character in it.
    const QByteArray misnamed = QFile::encodeName(QFile::decodeName(c.value));
    ASSERT_NE(misnamed, c.value);
    EXPECT_FALSE(std::filesystem::exists(misnamed.toStdString()));
    std::filesystem::remove_all(c.value.toStdString());
  }
}

TEST_F(FileSettingsStoreTest, AWriteKeepsWhatAnotherGameWroteMeanwhile) {
  {
    FileSettingsStore store;
    FileSettingsStore().WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
    PutFile("[VORTANE]\nSOUND=1\nCOUNT=1\n[OTHER]\nKEPT=yes\n");
    store.WriteValue("ZRW38204", "VORTANE", "SOUND", "0");
  }
  EXPECT_EQ(FileBytes(), "[VORTANE]\nSOUND=0\nCOUNT=1\n[OTHER]\nKEPT=yes\n");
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

// Toggles made while another game's write holds the lock cost the player no wait beyond a moment,
// and the last of them reaches the file once the lock is free, at the latest as the game ends.
TEST_F(OptionsOnDisk, TogglesWhileAnotherGameHoldsTheLockReachTheFileAsTheGameEnds) {
  PutFile("[VORTANE]\nSOUND=1\n");
  QLockFile other_game(FilePath() + ".lock");
  ASSERT_TRUE(other_game.tryLock());
  bool checked = true;
  {
    Table table;
    ASSERT_TRUE(table.view.Checked(MenuItem::Sound_OFF));
    for (int toggle = 0; toggle < 3; ++toggle) {
      const auto took = testing::TimeWithoutHanging([&] { other_game.unlock(); },
                                                    [&] { table.game.Sound_OFF_Click(); });
      EXPECT_LT(took, testing::kHangBound);
    }
    EXPECT_EQ(Read("SOUND"), "1") << "the other game still holds the lock";
    checked = table.view.Checked(MenuItem::Sound_OFF);
    EXPECT_FALSE(checked);
    other_game.unlock();
  }
  EXPECT_EQ(Read("SOUND"), checked ? "1" : "0") << "the file agrees with the mark";
}

TEST_F(OptionsOnDisk, AFileBeginningWithAByteOrderMarkShowsItsOptionAndKeepsTheMark) {
  PutFile("\xEF\xBB\xBF[VORTANE]\r\nSOUND=1\r\n");
  {
    Table table;
    EXPECT_TRUE(table.view.Checked(MenuItem::Sound_OFF));
    EXPECT_EQ(table.game.session().SoundOff, 1);
    table.game.Count_OFF_Click();
  }
  EXPECT_EQ(FileBytes(), "\xEF\xBB\xBF[VORTANE]\r\nSOUND=1\r\nCOUNT=1\r\n");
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
