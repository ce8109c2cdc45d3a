// What the table costs a player's desktop before the first win: no sound library in memory
// until a bell rings, and a rest that wakes the game only for the idle animation's frames.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::testing {
namespace {

using Seconds = std::chrono::duration<double>;

// The start-up's last work (the first paints, the fonts) is over well within this.
constexpr std::chrono::seconds kSettle{2};
// Eight frames of the idle animation.
constexpr std::chrono::seconds kRest{4};
// Two frames a second, each woken for once and, at most, once more for what the X server says.
constexpr double kWakeUpsPerSecond = 4;

std::filesystem::path ProcOf(ChildProcess& process) {
  return std::filesystem::path("/proc") / std::to_string(process.Pid());
}

long long StatusField(const std::filesystem::path& status, const std::string& key) {
  std::ifstream in(status);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(key + ":")) return std::stoll(line.substr(key.size() + 1));
  }
  return 0;
}

// Every time any thread of the game went to sleep: each one is a wake-up. A thread put aside
// while it runs (a nonvoluntary switch) tells of the machine's load, not of the game.
long long WakeUps(ChildProcess& process) {
  long long sum = 0;
  for (const auto& task : std::filesystem::directory_iterator(ProcOf(process) / "task")) {
    sum += StatusField(task.path() / "status", "voluntary_ctxt_switches");
  }
  return sum;
}

class FreshTable : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError(); }

  ChildProcess& Game() { return desktop.vortane.Process(); }

  TableOnDesktop desktop{WindowManager::Absent};
};

TEST_F(FreshTable, HoldsNoSoundLibraryBeforeTheFirstBell) {
  const std::string maps = ReadFile(ProcOf(Game()) / "maps");
  ASSERT_NE(maps.find("libQt6Widgets"), std::string::npos) << maps;
  EXPECT_EQ(maps.find("libcanberra"), std::string::npos) << maps;
}

TEST_F(FreshTable, WakesAtMostTwiceForEachFrameOfTheIdleAnimationAtRest) {
  std::this_thread::sleep_for(kSettle);
  const long long before = WakeUps(Game());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(kRest);
  const long long wake_ups = WakeUps(Game()) - before;
  const double seconds = Seconds(std::chrono::steady_clock::now() - start).count();
  EXPECT_LE(static_cast<double>(wake_ups) / seconds, kWakeUpsPerSecond)
      << wake_ups << " wake-ups in " << seconds << " s";
}

}  // namespace
}  // namespace vortane::testing
