// The count-up of the real table, heard through a real sound server: one bell per credit, none
// with Sound_OFF, and the same pace when the server is missing or goes away on the way.
#include <gtest/gtest.h>

#include <QAction>
#include <QtTest/QTest>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tests/desktop/pulse_server.h"
#include "tests/support/config_folder.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/real_table.h"

namespace vortane::testing {
namespace {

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

class CountUpSound : public ::testing::Test {
 protected:
  CountUpSound() {
    server.PointClientsHere();
    table.emplace();
  }
  void SetUp() override {
    ASSERT_TRUE(server.started()) << server.log().toStdString();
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

TEST_F(CountUpSound, EveryCreditOfAWinIsHeardThroughTheSoundServer) {
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  ASSERT_EQ(table->session().PayoutPending, kWin);
  WaitForTheCountUpToEnd(start);
  // Beyond the last bell's end.
  const SteadyTime after = start + kCountUp + milliseconds(150);
  ASSERT_TRUE(server.WaitUntilHeardUntil(after + milliseconds(500)));

  EXPECT_LE(SilentCreditWindows(start), kSilentWindowsAllowed) << "of " << kWin;
  EXPECT_GE(server.LoudestBetween(start, after), PulseServer::kAudible);
  EXPECT_LT(server.LoudestBetween(after, after + milliseconds(500)), PulseServer::kAudible)
      << "a bell after the count-up ended";
  ExpectTheWinCountedIn();
}

TEST_F(CountUpSound, Sound_OFFLeavesTheCountUpSilentAtTheSamePace) {
  ChooseSound_OFF();
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  EXPECT_LT(WaitForTheCountUpToEnd(start), kCountUp + kLateness);
  const SteadyTime after = start + kCountUp + milliseconds(500);
  ASSERT_TRUE(server.WaitUntilHeardUntil(after));

  EXPECT_EQ(SilentCreditWindows(start), kWin);
  EXPECT_LT(server.LoudestBetween(start, after), PulseServer::kAudible);
  ExpectTheWinCountedIn();
}

TEST_F(CountUpSound, Sound_OFFChosenMidwaySilencesTheCreditsStillToCome) {
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->session().PayoutPending <= kWin / 2; }));
  ChooseSound_OFF();
  const SteadyTime chosen = std::chrono::steady_clock::now();
  WaitForTheCountUpToEnd(start);
  const SteadyTime after = start + kCountUp + milliseconds(500);
  ASSERT_TRUE(server.WaitUntilHeardUntil(after));

  EXPECT_GE(server.LoudestBetween(start, chosen), PulseServer::kAudible);
  // The bell of the tick just before the choice may still sound.
  EXPECT_LT(server.LoudestBetween(chosen + kTick + milliseconds(150), after),
            PulseServer::kAudible);
  ExpectTheWinCountedIn();
}

TEST_F(CountUpSound, WithNoSoundServerTheCountUpKeepsItsPace) {
  server.Kill();
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  EXPECT_LT(WaitForTheCountUpToEnd(start), kCountUp + kLateness);
  ExpectTheWinCountedIn();
  EXPECT_TRUE(table->Button("DRAW").isEnabled());
}

// How the sound server goes away in the middle of a count-up.
struct GoneCase {
  const char* name;
  void (*go)(PulseServer& server);
};

void PrintTo(const GoneCase& gone, std::ostream* out) { *out << gone.name; }

constexpr std::array<GoneCase, 2> kGoneCases{{
    {"Killed", [](PulseServer& server) { server.Kill(); }},
    {"Frozen", [](PulseServer& server) { server.Freeze(); }},
}};

class ServerGoesAway : public CountUpSound, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(ServerGoesAway, MidCountUpWhichStillEndsOnTimeAndLetsTheTableClose) {
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->session().PayoutPending <= kWin / 2; }));
  const SteadyTime went = std::chrono::steady_clock::now();
  GetParam().go(server);

  EXPECT_LT(WaitForTheCountUpToEnd(start), kCountUp + kLateness);
  ExpectTheWinCountedIn();
  EXPECT_GE(server.LoudestBetween(start, went), PulseServer::kAudible);
  // The next round is played as usual.
  table->random.Add({0, 13, 4, 34, 51});
  table->Click("DRAW");
  EXPECT_EQ(table->session().RoundPhase, RoundPhase::PhaseHolding);

  // A bell may still wait for the server's answer; the program ends without it.
  const SteadyTime closing = std::chrono::steady_clock::now();
  table.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - closing, kLateness);
}

INSTANTIATE_TEST_SUITE_P(KilledAndFrozen, ServerGoesAway, ::testing::ValuesIn(kGoneCases),
                         [](const ::testing::TestParamInfo<GoneCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vortane::testing
