#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QtTest/QTest>
#include <chrono>
#include <cstdint>
#include <optional>

#include "tests/support/game/scripted_random.h"
#include "tests/support/servers/pulse_server.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/table/real_table.h"

namespace vortane::testing {

using std::chrono::milliseconds;

using SoundTable = RealTable<ScriptedRandom, FixedClock>;

// Two pair at the highest bet.
constexpr int kWin = 2 * kMaxBet;
constexpr milliseconds kTick{100};
// A win of N credits takes N ticks that add a credit each, and one that ends the count-up.
constexpr milliseconds kCountUp = kTick * (kWin + 1);
// Generous beside the count-up's own time, yet far below the half minute that a sound server
// which does not answer can hold its caller.
constexpr milliseconds kLateness{1000};
// "Almost every" window: the very first bell also connects to the server.
constexpr int kSilentWindowsAllowed = 1;

// The real table, its count-up heard through a sound server of the test's own.
class SoundingTable : public ::testing::Test {
 protected:
  explicit SoundingTable(SoundServerKind kind = SoundServerKind::PulseAudio) : server(kind) {
    server.PointClientsHere();
    table.emplace();
  }
  void SetUp() override {
    ASSERT_TRUE(server.started()) << server.log();
    ASSERT_TRUE(emptied_);
  }
  void TearDown() override { EmptyConfigFolder(); }

  // Raises the bet to 10, deals two pair, holds it and collects: the count-up starts now.
  SteadyTime CollectTwoPairAtTheHighestBet() {
    for (int raise = 1; raise < kMaxBet; ++raise) table->Click("betup");
    table->random.Add({0, 13, 4, 17, 51});
    table->Click("DRAW");
    for (int slot = 0; slot < kTableSlots; ++slot) {
      QTest::mousePress(&table->Card(slot), Qt::LeftButton);
    }
    table->Click("DRAW");
    table->Click("DRAW");
    return std::chrono::steady_clock::now();
  }
  // Lets the table's own timer run the count-up; gives how long it took from `start`.
  milliseconds WaitForTheCountUpToEnd(SteadyTime start) {
    const int patience = static_cast<int>((kCountUp + kLateness * 5).count());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !table->Running("Timer1"); }, patience));
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
  }
  void ExpectTheWinCountedIn() {
    // What was left after raising the bet, the win, less the base bet of the next round.
    constexpr std::int64_t kBalance = kStartingBalance - (kMaxBet - 1) + kWin - 1;
    EXPECT_EQ(table->session().CreditBalance, kBalance);
    EXPECT_EQ(table->Label("credit").text(), QString::number(kBalance));
  }
  // The tick of credit k comes k ticks after the start; its window lasts until the next tick.
  int SilentCreditWindows(SteadyTime start) {
    int silent = 0;
    for (int credit = 1; credit <= kWin; ++credit) {
      const SteadyTime tick = start + kTick * credit;
      if (server.LoudestBetween(tick, tick + kTick) < PulseServer::kAudible) ++silent;
    }
    return silent;
  }
  void ChooseSound_OFF() { table->Find<QAction>("Sound_OFF").trigger(); }

  PulseServer server;
  const bool emptied_ = EmptyConfigFolder();
  std::optional<SoundTable> table;
};

}  // namespace vortane::testing
