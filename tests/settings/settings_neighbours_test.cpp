// The settings file shared with other programs and other games while the player toggles: each
// neighbour saves its own way, and no line that one of them wrote is ever lost by another.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "settings/file_settings_store.h"
#include "settings/settings_text.h"
#include "tests/support/patience.h"
#include "tests/support/settings/config_folder.h"

namespace vortane::testing {
namespace {

// Long enough for a thousand saves and toggles side by side; a machine loaded with other work
// is given more time for the toggles, whose writes then wait on the disk.
constexpr auto kSideBySide = std::chrono::seconds(3);
constexpr int kFewestToggles = 200;

void Toggle(FileSettingsStore& store, int turn) {
  store.WriteValue("ZRW38204", "VORTANE", "SOUND", turn % 2 == 0 ? "1" : "0");
}

// Toggles the beep again and again for a few seconds, and for as long as it takes to toggle it
// kFewestToggles times within kPatience; how many times.
int ToggleForAWhile(FileSettingsStore& store) {
  const auto start = std::chrono::steady_clock::now();
  int toggles = 0;
  for (auto now = start;
       now - start < kPatience && (now - start < kSideBySide || toggles < kFewestToggles);
       now = std::chrono::steady_clock::now()) {
    Toggle(store, ++toggles);
  }
  return toggles;
}

QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<std::string> ValueIn(const QByteArray& bytes, std::string_view group,
                                   std::string_view key) {
  const auto settings = SettingsText::Parse(std::string_view(bytes.constData(), bytes.size()));
  const std::string* value = settings ? settings->Find(group, key) : nullptr;
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

class SettingsNeighbours : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EmptyConfigFolder()); }
  void TearDown() override { EmptyConfigFolder(); }
  SavedConfigLocation saved_;
};

// Another program that saves the shared file as many do: it reads it, sets its own line, writes
// a finished copy, deletes the file and moves the copy in, so that for a moment there is no file.
// Before each save it looks for its own line as it last saved it, and for the game's line; both
// were there from the start.
class DeleteAndMoveSaver {
 public:
  static constexpr auto kBetweenSaves = std::chrono::milliseconds(1);
  // A write that finds it has traded away a save made during the write puts it back at once; a
  // save that is still missing after this is lost.
  static constexpr auto kPuttingBack = std::chrono::milliseconds(50);

  explicit DeleteAndMoveSaver(QString file) : file_(std::move(file)) {
    thread_ = std::thread([this] {
      while (!stop_) {
        SaveOnce();
        // A program saves when its user changes something: often, but not without a pause.
        std::this_thread::sleep_for(kBetweenSaves);
      }
    });
  }
  ~DeleteAndMoveSaver() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  int saves() const { return saves_; }
  int own_saves_undone() const { return own_saves_undone_; }
  int game_lines_lost() const { return game_lines_lost_; }

 private:
  void SaveOnce() {
    QByteArray bytes = BytesOf(file_);
    if (!HoldsLastSave(bytes)) {
      std::this_thread::sleep_for(kPuttingBack);
      bytes = BytesOf(file_);
      if (!HoldsLastSave(bytes)) ++own_saves_undone_;
    }
    if (!ValueIn(bytes, "VORTANE", "SOUND")) ++game_lines_lost_;
    auto settings = SettingsText::Parse(std::string_view(bytes.constData(), bytes.size()));
    if (!settings) settings = SettingsText::Parse("");
    settings->Set("OTHER", "SAVED", std::to_string(++saves_));
    const std::string text = settings->Text();
    QFile copy(file_ + ".saving");
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text.data(), qint64(text.size())) < 0) {
      return;
    }
    copy.close();
    QFile::remove(file_);
    rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(file_).constData());
  }

  bool HoldsLastSave(const QByteArray& bytes) const {
    return ValueIn(bytes, "OTHER", "SAVED") == std::to_string(saves_);
  }

  const QString file_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> saves_ = 0;
  std::atomic<int> own_saves_undone_ = 0;
  std::atomic<int> game_lines_lost_ = 0;
  std::thread thread_;
};

TEST_F(SettingsNeighbours, AProgramThatDeletesAndMovesInItsCopyKeepsItsLineAndOurs) {
  ASSERT_TRUE(PutSettingsFile("[VORTANE]\nSOUND=0\n[OTHER]\nSAVED=0\n"));
  int toggles = 0;
  {
    FileSettingsStore store;
    DeleteAndMoveSaver saver(SettingsFilePath());
    toggles = ToggleForAWhile(store);
    saver.Stop();
    EXPECT_GT(saver.saves(), 100);
    EXPECT_EQ(saver.own_saves_undone(), 0) << "of " << saver.saves() << " saves";
    EXPECT_EQ(saver.game_lines_lost(), 0) << "of " << saver.saves() << " saves";
    // The saver may have put back what it read before our last toggle; the next one lands.
    Toggle(store, ++toggles);
  }
  EXPECT_GE(toggles, kFewestToggles);
  const QByteArray after = BytesOf(SettingsFilePath());
  EXPECT_EQ(ValueIn(after, "VORTANE", "SOUND"), toggles % 2 == 0 ? "1" : "0");
  EXPECT_TRUE(ValueIn(after, "OTHER", "SAVED")) << after.toStdString();
}

// The folder of a linked file's target and a link to another folder trade places, over and over,
// while the player toggles: whichever folder a write finds, it reads and replaces the file there.
TEST_F(SettingsNeighbours, AFolderSwappedForALinkDuringWritesLeavesBothFilesTheirLines) {
  ASSERT_TRUE(qputenv("XDG_CONFIG_HOME", InConfigFolder("config").toUtf8()));
  ASSERT_TRUE(PutFileAt("dotfiles/vortane.ini", "[MINE]\nKEPT=here\n"));
  ASSERT_TRUE(PutFileAt("other/vortane.ini", "[THEIRS]\nKEPT=there\n"));
  ASSERT_TRUE(QDir().mkpath(InConfigFolder("config")));
  ASSERT_TRUE(QFile::link("../dotfiles/vortane.ini", InConfigFolder("config/ZRW38204.conf")));
  ASSERT_TRUE(QFile::link("other", InConfigFolder("swapped")));
  const QByteArray dotfiles = QFile::encodeName(InConfigFolder("dotfiles"));
  const QByteArray swapped = QFile::encodeName(InConfigFolder("swapped"));

  std::atomic<bool> stop = false;
  std::atomic<int> swaps = 0;
  std::thread swapper([&] {
    while (!stop) {
      ASSERT_EQ(
          renameat2(AT_FDCWD, dotfiles.constData(), AT_FDCWD, swapped.constData(), RENAME_EXCHANGE),
          0);
      ++swaps;
    }
  });
  int toggles = 0;
  {
    FileSettingsStore store;
    toggles = ToggleForAWhile(store);
    stop = true;
    swapper.join();
  }
  EXPECT_GT(swaps, 100);
  EXPECT_GE(toggles, kFewestToggles);
  // The real folder is under one of the two names, the link under the other.
  const QString mine = QFileInfo(InConfigFolder("dotfiles")).isSymLink()
                           ? InConfigFolder("swapped/vortane.ini")
                           : InConfigFolder("dotfiles/vortane.ini");
  const QByteArray mine_after = BytesOf(mine);
  const QByteArray theirs_after = BytesOf(InConfigFolder("other/vortane.ini"));
  EXPECT_EQ(ValueIn(mine_after, "MINE", "KEPT"), "here") << mine_after.toStdString();
  EXPECT_EQ(ValueIn(theirs_after, "THEIRS", "KEPT"), "there") << theirs_after.toStdString();
}

// Ten games through one linked file, each toggling an entry of its own and ending at once, round
// after round: every toggle is in the file when its game has ended.
TEST_F(SettingsNeighbours, TenGamesTogglingAtOnceThroughOneLinkedFileAllReachIt) {
  constexpr int kGames = 10;
  constexpr int kRounds = 30;
  ASSERT_TRUE(PutFileAt("shared/vortane.ini", "[OTHER]\nKEPT=yes\n"));
  ASSERT_TRUE(QFile::link("shared/vortane.ini", SettingsFilePath()));
  std::latch start(kGames);
  std::array<int, kGames> missed{};
  std::vector<std::thread> games;
  for (int game = 0; game < kGames; ++game) {
    games.emplace_back([&, game] {
      const std::string group = "GAME" + std::to_string(game);
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) {
        FileSettingsStore().WriteValue("ZRW38204", group, "ROUND", std::to_string(round));
        const QByteArray bytes = BytesOf(InConfigFolder("shared/vortane.ini"));
        if (ValueIn(bytes, group, "ROUND") != std::to_string(round)) ++missed[game];
      }
    });
  }
  for (std::thread& game : games) game.join();
  for (int game = 0; game < kGames; ++game) {
    EXPECT_EQ(missed[game], 0) << "game " << game << " of " << kRounds << " rounds";
  }
  EXPECT_TRUE(QFileInfo(SettingsFilePath()).isSymLink());
  EXPECT_EQ(ValueIn(BytesOf(SettingsFilePath()), "OTHER", "KEPT"), "yes");
}

}  // namespace
}  // namespace vortane::testing
