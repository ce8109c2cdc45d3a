// The count-up of the real table, heard through a real sound server: one bell per credit, each a
// beep of its own on PulseAudio and PipeWire alike, none with Sound_OFF, and the same pace when
// the server is missing or goes away on the way.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <array>
#include <chrono>
#include <ostream>
#include <string>

#include "tests/support/sound/heard_sounds.h"
#include "tests/support/sound/sounding_table.h"

namespace vortane::testing {
namespace {

class CountUpSound : public SoundingTable {};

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

class OnEachSoundServer : public SoundingTable,
                          public ::testing::WithParamInterface<SoundServerKind> {
 protected:
  OnEachSoundServer() : SoundingTable(GetParam()) {}
};

// The theme's bell lasts longer than a tick: unless each is ended in time, the count-up is one
// long ring in which nobody can count the credits.
TEST_P(OnEachSoundServer, EveryCreditIsABeepOfItsOwn) {
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  WaitForTheCountUpToEnd(start);
  const SteadyTime after = start + kCountUp + milliseconds(150);
  ASSERT_TRUE(server.WaitUntilHeardUntil(after));

  EXPECT_EQ(OnsetsIn(server.PlayedBetween(start, after)), kWin);
  ExpectTheWinCountedIn();
}

INSTANTIATE_TEST_SUITE_P(PulseAudioAndPipeWire, OnEachSoundServer,
                         ::testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const ::testing::TestParamInfo<SoundServerKind>& param_info) {
                           return std::string(NameOf(param_info.param));
                         });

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
                         [](const ::testing::TestParamInfo<GoneCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace vortane::testing
