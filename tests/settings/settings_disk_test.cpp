// What a toggle leaves on the disk: from the moment the click returns, a power cut gives the new
// options back, and at no moment half a file or none; a slow disk never holds the click up, and
// no descriptor is left open.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "settings/file_settings_store.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/settings/disk_record.h"

namespace vortane::testing {
namespace {

std::optional<QByteArray> BytesAt(const QString& relative) {
  QFile file(InConfigFolder(relative));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

std::string Shown(const std::optional<QByteArray>& content) {
  return content ? "\"" + content->toStdString() + "\"" : "no file";
}

void Toggle(FileSettingsStore& store, std::string_view key) {
  store.WriteValue("ZRW38204", "VORTANE", key, "1");
}

// A settings file as the player may keep it, or none yet, and where it lies in the
// configuration folder: the record of the whole folder shows what reaches the disk of it.
struct KeptFile {
  const char* name;
  bool (*put)();
  const char* path;
};

void PrintTo(const KeptFile& kept, std::ostream* out) { *out << kept.name; }

const KeptFile kKeptFiles[] = {
    {"InTheConfigurationFolder", [] { return PutSettingsFile("[VORTANE]\nSOUND=0\n"); },
     "ZRW38204.conf"},
    {"NotYetMade", [] { return true; }, "ZRW38204.conf"},
    {"ThroughALinkToAFileKeptElsewhere",
     [] {
       return PutFileAt("dotfiles/vortane.ini", "[VORTANE]\nSOUND=0\n") &&
              QFile::link("dotfiles/vortane.ini", SettingsFilePath());
     },
     "dotfiles/vortane.ini"},
    // As in a home where nothing has made ~/.config yet.
    {"InFoldersNotYetMade",
     [] { return qputenv("XDG_CONFIG_HOME", InConfigFolder("made/config").toUtf8()); },
     "made/config/ZRW38204.conf"},
};

class ToggleOnDisk : public ::testing::TestWithParam<KeptFile> {
 protected:
  void SetUp() override { ASSERT_TRUE(EmptyConfigFolder() && GetParam().put()); }
  void TearDown() override {
    StopDiskRecord();
    HoldFileSyncs(false);
    EmptyConfigFolder();
  }
  static QString File() { return GetParam().path; }
  static void StartRecord() { StartDiskRecord(QFile::encodeName(ConfigFolder())); }

  SavedConfigLocation saved_;
};

TEST_P(ToggleOnDisk, HoldsTheNewOptionsAfterAPowerCutFromTheMomentTheClickReturns) {
  const std::optional<QByteArray> old_file = BytesAt(File());
  FileSettingsStore store;
  StartRecord();
  Toggle(store, "SOUND");
  const std::size_t returned = DiskStepsSoFar();
  const DiskRecord record = StopDiskRecord();
  const std::optional<QByteArray> new_file = BytesAt(File());
  ASSERT_TRUE(new_file && new_file->contains("SOUND=1")) << Shown(new_file);

  // A record that missed the write would give the old file back after the click.
  for (std::size_t at = 0; at <= record.steps.size(); ++at) {
    for (const auto& content : ContentsAfterAPowerCut(record, at, GetParam().path)) {
      if (at >= returned) {
        EXPECT_TRUE(content == new_file)
            << "a cut " << at - returned << " steps after the click gives " << Shown(content);
      } else {
        EXPECT_TRUE(content == old_file || content == new_file)
            << "a cut after " << at << " steps gives " << Shown(content);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKeptFile, ToggleOnDisk, ::testing::ValuesIn(kKeptFiles),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The toggle waits a moment at most, then the write goes on without it, and is done as the game
// ends.
TEST_P(ToggleOnDisk, ReturnsWhileTheDiskHoldsUpTheSyncOfTheCopy) {
  std::optional<FileSettingsStore> store(std::in_place);
  StartRecord();
  HoldFileSyncs(true);
  Toggle(*store, "SOUND");
  const std::size_t returned = DiskStepsSoFar();
  HoldFileSyncs(false);
  store.reset();
  const DiskRecord record = StopDiskRecord();
  std::size_t synced_by_then = 0;
  std::size_t synced = 0;
  for (std::size_t step = 0; step < record.steps.size(); ++step) {
    if (record.steps[step].kind != DiskStep::Kind::SyncFile) continue;
    ++synced;
    if (step < returned) ++synced_by_then;
  }
  EXPECT_EQ(synced_by_then, 0) << "the click waited for the disk";
  EXPECT_EQ(synced, 1) << "the copy is synced once before it takes the file's place";
  const std::optional<QByteArray> written = BytesAt(File());
  EXPECT_TRUE(written && written->contains("SOUND=1")) << Shown(written);
}

std::ptrdiff_t OpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                       std::filesystem::directory_iterator());
}

TEST_P(ToggleOnDisk, LeavesNoDescriptorOpen) {
  // Whatever opens once for the whole run opens now.
  FileSettingsStore().WriteValue("ZRW38204", "OTHER", "FIRST", "1");
  const std::ptrdiff_t before = OpenDescriptors();
  {
    FileSettingsStore store;
    for (std::string_view key : {"SOUND", "COUNT", "SOUND"}) Toggle(store, key);
  }
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(BytesAt(File()).value_or("").count("=1"), 3);
}

}  // namespace
}  // namespace vortane::testing
