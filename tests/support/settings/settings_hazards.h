#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <ostream>
#include <string>

#include "core/options.h"
#include "settings/file_settings_store.h"
#include "tests/support/hang_guard.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/settings/disk_snapshot.h"

namespace vortane::testing {

// A game's end waits two seconds for writes that another game holds up; with none held up, as
// over every hazard here, it takes a moment.
inline constexpr std::chrono::milliseconds kEndWithNothingHeldUp{1500};

// What might lie at the settings file's place or beside it, on a player's disk, after crashes,
// hand edits and odd set-ups; each is put there before the store is made.
struct SettingsHazard {
  const char* name;
  bool (*put)();
  // Whether both options start on; otherwise both start off.
  bool options_on;
  // The file, relative to the configuration folder, that the toggles write; none when they can
  // only keep the options in memory.
  const char* written;
  // Entries the store removes as its own leftovers: once it has written, they are gone. Nothing
  // but what the store itself names so, beside the file it writes, is ever one of them.
  QStringList leftovers;
  // Lets a store that hangs on the hazard go on, so that it fails a test instead of hanging it.
  void (*unblock)();
};

inline void PrintTo(const SettingsHazard& hazard, std::ostream* out) { *out << hazard.name; }

inline constexpr char kSettingsFileName[] = "ZRW38204.conf";
inline constexpr char kSettingsLockName[] = "ZRW38204.conf.lock";
// The lock that Qt takes beside a lock before it breaks it, so that two games never break it at
// once.
inline constexpr char kGuardLockName[] = "ZRW38204.conf.lock.rmlock";
// Both options on, as the game writes them.
inline constexpr char kBothOn[] = "[VORTANE]\nSOUND=1\nCOUNT=1\n";

inline bool PutPipeAt(const QString& relative) {
  const QString path = InConfigFolder(relative);
  return QDir().mkpath(QFileInfo(path).path()) && mkfifo(QFile::encodeName(path), 0600) == 0;
}

// The null device, as a player may leave one in place of a file to keep a program from writing
// it; a link to it where no device can be made.
inline bool PutDeviceAt(const QString& relative) {
  const QByteArray path = QFile::encodeName(InConfigFolder(relative));
  return mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ||
         symlink("/dev/null", path.constData()) == 0;
}

// Three gibibytes of nothing but zero bytes, with no line end, which take no room on the disk.
inline bool PutThreeGibibytesAt(const QString& relative) {
  QFile file(InConfigFolder(relative));
  return file.open(QIODevice::WriteOnly) && file.resize(qint64(3) << 30);
}

// A reader stuck reading a huge file comes to its end.
inline void EmptyFile(const QString& relative) { QFile::resize(InConfigFolder(relative), 0); }

// A lock that a game which died an hour ago left, which any write may break.
inline bool PutStaleLock() { return PutOldFileAt(kSettingsLockName, ""); }

// A relative link, as a player would make one to a file kept elsewhere.
inline bool PutLinkAt(const QString& relative, const QString& target) {
  return QFile::link(target, InConfigFolder(relative));
}

// A reader stuck opening the pipe goes on once a writer opens the other end.
inline void FeedPipe(const QString& relative) {
  const int end = open(QFile::encodeName(InConfigFolder(relative)), O_WRONLY | O_NONBLOCK);
  if (end >= 0) close(end);
}

// A lock in the form Qt writes it, naming this live process, which does not hold it: what an
// instance that died leaves behind once its process number has gone to another instance.
inline bool PutLockNamingALiveProcess() {
  QByteArray left;
  {
    QLockFile lock(InConfigFolder(kSettingsLockName));
    if (!lock.tryLock()) return false;
    QFile held(InConfigFolder(kSettingsLockName));
    if (!held.open(QIODevice::ReadOnly)) return false;
    left = held.readAll();
  }
  return !left.isEmpty() && PutFileAt(kSettingsLockName, left);
}

// Our file as a megabyte: both options on, then many entries of no meaning to the game.
inline QByteArray AMegabyteOfSettings() {
  QByteArray text = kBothOn;
  for (int line = 0; text.size() < (1 << 20); ++line) {
    text += "FILLER" + QByteArray::number(line) + "=0\n";
  }
  return text;
}

inline const std::array<SettingsHazard, 21>& SettingsHazards() {
  static const std::array<SettingsHazard, 21> hazards{{
      {"AnEmptyLockJustLeftByACrash",
       [] { return PutFileAt(kSettingsFileName, kBothOn) && PutFileAt(kSettingsLockName, ""); },
       true,
       kSettingsFileName,
       {kSettingsLockName},
       nullptr},
      {"AStaleLockNamingALiveProcess",
       [] { return PutFileAt(kSettingsFileName, kBothOn) && PutLockNamingALiveProcess(); },
       true,
       kSettingsFileName,
       {kSettingsLockName},
       nullptr},
      {"AFolderInPlaceOfTheLock",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) &&
                PutFileAt(QString(kSettingsLockName) + "/inside", "not ours");
       },
       true,
       nullptr,
       {},
       [] { QDir(InConfigFolder(kSettingsLockName)).removeRecursively(); }},
      {"APipeInPlaceOfTheLock",
       [] { return PutFileAt(kSettingsFileName, kBothOn) && PutPipeAt(kSettingsLockName); },
       true,
       nullptr,
       {},
       [] { FeedPipe(kSettingsLockName); }},
      {"ADeviceInPlaceOfTheLock",
       [] { return PutFileAt(kSettingsFileName, kBothOn) && PutDeviceAt(kSettingsLockName); },
       true,
       nullptr,
       {},
       nullptr},
      {"ThreeGibibytesInPlaceOfTheLock",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) && PutThreeGibibytesAt(kSettingsLockName);
       },
       true,
       nullptr,
       {},
       [] { EmptyFile(kSettingsLockName); }},
      {"AStaleLockWithAPipeForItsGuard",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) && PutStaleLock() &&
                PutPipeAt(kGuardLockName);
       },
       true,
       nullptr,
       {},
       [] { FeedPipe(kGuardLockName); }},
      {"AStaleLockWithAFolderForItsGuard",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) && PutStaleLock() &&
                PutFileAt(QString(kGuardLockName) + "/inside", "not ours");
       },
       true,
       nullptr,
       {},
       nullptr},
      {"AStaleLockWithADeviceForItsGuard",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) && PutStaleLock() &&
                PutDeviceAt(kGuardLockName);
       },
       true,
       nullptr,
       {},
       nullptr},
      {"AStaleLockWithThreeGibibytesForItsGuard",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) && PutStaleLock() &&
                PutThreeGibibytesAt(kGuardLockName);
       },
       true,
       nullptr,
       {},
       [] { EmptyFile(kGuardLockName); }},
      {"APipeInPlaceOfTheFile",
       [] { return PutPipeAt(kSettingsFileName); },
       false,
       nullptr,
       {},
       [] { FeedPipe(kSettingsFileName); }},
      {"ALinkToAPipe",
       [] { return PutPipeAt("elsewhere/pipe") && PutLinkAt(kSettingsFileName, "elsewhere/pipe"); },
       false,
       nullptr,
       {},
       [] { FeedPipe(kSettingsFileName); }},
      {"ALinkToAFileKeptElsewhere",
       [] {
         return PutFileAt("elsewhere/kept.conf", kBothOn) &&
                PutLinkAt(kSettingsFileName, "elsewhere/kept.conf");
       },
       true,
       "elsewhere/kept.conf",
       {},
       nullptr},
      {"AMegabyteFile",
       [] { return PutFileAt(kSettingsFileName, AMegabyteOfSettings()); },
       false,
       nullptr,
       {},
       nullptr},
      {"AGoodGroupThenABrokenLine",
       [] { return PutFileAt(kSettingsFileName, QByteArray(kBothOn) + "[BAD\n"); },
       false,
       nullptr,
       {},
       nullptr},
      {"ASystemWideFileAndNoneOfTheUser",
       [] {
         return PutFileAt("system/ZRW38204.conf", kBothOn) &&
                qputenv("XDG_CONFIG_DIRS", InConfigFolder("system").toUtf8());
       },
       false,
       kSettingsFileName,
       {},
       nullptr},
      {"ARelativeConfigHome",
       [] {
         return PutFileAt("home/.config/ZRW38204.conf", kBothOn) &&
                QDir().mkpath(InConfigFolder("cwd")) && QDir::setCurrent(InConfigFolder("cwd")) &&
                qputenv("HOME", InConfigFolder("home").toUtf8()) &&
                qputenv("XDG_CONFIG_HOME", "relative");
       },
       true,
       "home/.config/ZRW38204.conf",
       {},
       nullptr},
      {"LeftoversOfWritesCutShort",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) &&
                PutOldFileAt("ZRW38204.conf.vortane-new-AbCdEf", kBothOn) &&
                PutFileMadeAgo("ZRW38204.conf.vortane-new-qW3rT9", "[VORTANE]\nSOU", 120) &&
                PutFileAt("ZRW38204.conf.vortane-new-JustNw", "[VORTANE]\n") &&
                PutFileMadeAgo("ZRW38204.conf.vortane-new-HalfMn", "[VORTANE]\n", 30) &&
                PutOldFileAt("ZRW38204.conf.vortane-new-AbCdE", kBothOn) &&
                PutOldFileAt("ZRW38204.conf.AbCdEf", kBothOn) &&
                PutOldFileAt("ZRW38204.conf.backup", "[VORTANE]\nSOUND=0\n") &&
                PutOldFileAt("ZRW38204.conf.pinned", "") &&
                PutOldFileAt("ZRW38204.conf.vortane-new-FoLdEr/inside", kBothOn);
       },
       true,
       kSettingsFileName,
       {"ZRW38204.conf.vortane-new-AbCdEf", "ZRW38204.conf.vortane-new-qW3rT9"},
       nullptr},
      {"AFileThePlayerMadeReadOnly",
       [] {
         return PutFileAt(kSettingsFileName, kBothOn) &&
                QFile::setPermissions(InConfigFolder(kSettingsFileName),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
       },
       true,
       nullptr,
       {},
       nullptr},
      {"AByteOrderMarkBeforeTheFirstLine",
       [] { return PutFileAt(kSettingsFileName, QByteArray("\xEF\xBB\xBF") + kBothOn); },
       true,
       kSettingsFileName,
       {},
       nullptr},
      {"ALinkBesideThePlayersOwnFiles",
       [] {
         return PutFileAt("dotfiles/vortane.ini", kBothOn) &&
                PutOldFileAt("dotfiles/vortane.ini.backup", "[VORTANE]\nSOUND=0\n") &&
                PutOldFileAt("dotfiles/vortane.ini.github", "[core]\n\tname = me\n") &&
                PutOldFileAt("dotfiles/vortane.ini.pinned", "") &&
                PutOldFileAt("dotfiles/vortane.ini.vortane-new-AbCdEf", kBothOn) &&
                PutOldFileAt("ZRW38204.conf.vortane-new-AbCdEf", kBothOn) &&
                PutLinkAt(kSettingsFileName, "dotfiles/vortane.ini");
       },
       true,
       "dotfiles/vortane.ini",
       {"dotfiles/vortane.ini.vortane-new-AbCdEf"},
       nullptr},
  }};
  return hazards;
}

// How both options read before any toggle: the text stored, or nothing at all.
inline std::string StoredAtStart(const SettingsHazard& hazard) {
  return hazard.options_on ? "1" : "<none>";
}
// What each toggle writes: the opposite of how the option started.
inline std::string WrittenByToggle(const SettingsHazard& hazard) {
  return hazard.options_on ? "0" : "1";
}

inline std::string ReadStored(SettingsStore& store, std::string_view key) {
  return store.ReadValue(kSettingsApplication, kSettingsSection, key, "<none>");
}

// After both options were toggled: a store made afresh reads what the toggles wrote, or what
// was there before when they could not write; only the settings file and the store's own
// leftovers changed on the disk.
inline void ExpectTheDiskAfterBothToggles(const SettingsHazard& hazard,
                                          const DiskSnapshot& before) {
  const std::string expected = hazard.written ? WrittenByToggle(hazard) : StoredAtStart(hazard);
  std::string sound;
  std::string count;
  const auto took = TimeWithoutHanging(hazard.unblock, [&] {
    FileSettingsStore restarted;
    sound = ReadStored(restarted, kSoundKey);
    count = ReadStored(restarted, kCountKey);
  });
  EXPECT_LT(took, kHangBound);
  EXPECT_EQ(sound, expected);
  EXPECT_EQ(count, expected);

  QStringList ours = hazard.leftovers;
  if (hazard.written) ours << hazard.written;
  for (const QString& changed : ChangedPaths(before, TakeDiskSnapshot(ConfigFolder()))) {
    EXPECT_TRUE(ours.contains(changed))
        << "changed, though not the store's: " << changed.toStdString();
  }
  for (const QString& leftover : hazard.leftovers) {
    EXPECT_FALSE(QFileInfo::exists(InConfigFolder(leftover))) << leftover.toStdString();
  }
  if (hazard.written) {
    EXPECT_TRUE(QFileInfo(InConfigFolder(hazard.written)).isFile()) << hazard.written;
  }
}

// The name a hazard's test case carries.
inline std::string HazardName(const ::testing::TestParamInfo<SettingsHazard>& param_info) {
  return std::string(param_info.param.name);
}

// A hazard laid in the settings folder before the object under test is made (which may settle
// its path then), and what the disk held once it was laid.
class OverAHazard : public ::testing::TestWithParam<SettingsHazard> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(put_);
    before_ = TakeDiskSnapshot(ConfigFolder());
  }
  void TearDown() override { EmptyConfigFolder(); }

  SavedConfigLocation saved_;
  const bool put_ = EmptyConfigFolder() && GetParam().put();
  DiskSnapshot before_;
};

}  // namespace vortane::testing
