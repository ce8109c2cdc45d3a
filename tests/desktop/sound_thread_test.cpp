// The bell's hand-over to the sound's own thread, with a bell that plays nothing and writes down
// what it was asked: which theme, how many bells, when each ended, and what rings when the server
// cannot play one in its time or the library's call never comes back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtTest/QTest>
#include <chrono>
#include <optional>

#include "desktop/desktop_sound.h"
#include "tests/support/sound/recorded_bell.h"

namespace vortane::testing {
namespace {

class SoundThread : public ::testing::Test {
 protected:
  // No X server to name a sound theme: the desktop's default theme is played.
  SoundThread() {
    fallback_bells = 0;
    qunsetenv("DISPLAY");
    QGuiApplication::setApplicationDisplayName("vortane");
    QGuiApplication::setDesktopFileName("io.github.vortane.Vortane");
    sound.emplace([] { ++fallback_bells; }, record.Maker());
  }
  // A bell still held would keep its thread past the record.
  ~SoundThread() override {
    record.Release();
    sound.reset();
    EXPECT_TRUE(record.WaitUntilAllBellsAreGone());
  }

  // Each bell the fallback rang, on the event thread.
  static inline int fallback_bells = 0;
  BellRecord record;
  std::optional<DesktopSound> sound;
};

TEST_F(SoundThread, MakesTheBellOnlyAtTheFirstRingAndNamesTheProgramToTheServer) {
  EXPECT_EQ(record.bells_made(), 0) << "a game without a win talks to no sound server";
  sound->Ring();
  ASSERT_TRUE(record.WaitForBells(1));
  sound->Ring();
  ASSERT_TRUE(record.WaitForBells(2));
  EXPECT_EQ(record.bells_made(), 1);
  EXPECT_EQ(record.application(), "vortane io.github.vortane.Vortane");
  EXPECT_EQ(record.themes(), (std::vector<std::string>{"freedesktop", "freedesktop"}));
}

TEST_F(SoundThread, RingsTheFallbackOnTheEventThreadForEachBellThatCouldNotBePlayed) {
  record.Plays(false);
  for (int bell = 1; bell <= 3; ++bell) {
    sound->Ring();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fallback_bells == bell; })) << bell;
  }
  EXPECT_EQ(record.themes().size(), 3u);
}

// A server that comes back after a pause plays one bell for all those asked for meanwhile, not a
// burst of them.
TEST_F(SoundThread, BellsAskedForWhileOneIsPlayingMakeOneBell) {
  record.Hold();
  sound->Ring();
  ASSERT_TRUE(record.WaitForBells(1));
  for (int bell = 0; bell < 5; ++bell) sound->Ring();
  record.Release();
  ASSERT_TRUE(record.WaitForBells(2));
  sound.reset();
  EXPECT_EQ(record.themes().size(), 2u);
}

// A theme's bell may last longer than a tick; the next tick's bell must not run into it.
TEST_F(SoundThread, EndsEachBellBeforeTheNextIsPlayedAndTheLastInItsTime) {
  sound->Ring();
  ASSERT_TRUE(record.WaitForBells(1));
  sound->Ring();
  EXPECT_TRUE(record.WaitForCalls("PEPE")) << record.calls();
}

// A bell that could begin only late, once the server took the one before, still lasts its time:
// ended at once, it would be a click rather than a beep.
TEST_F(SoundThread, ABellThatBeginsLateStillLastsItsTime) {
  record.Hold();
  sound->Ring();
  ASSERT_TRUE(record.WaitForBells(1));
  sound->Ring();
  QTest::qWait(150);
  record.Release();
  ASSERT_TRUE(record.WaitForCalls("PEPE")) << record.calls();
  const auto times = record.call_times();
  EXPECT_GE(times[3] - times[2], std::chrono::milliseconds(50));
}

// Rings as the count-up does, a bell a tick, until the time of the last one is over.
void RingAtTheCountUpsPace(DesktopSound& sound, int bells) {
  for (int bell = 0; bell < bells; ++bell) {
    sound.Ring();
    QTest::qWait(100);
  }
}

// A call of the library that never comes back, for every thread that makes one.
TEST_F(SoundThread, EveryBellRingsTheFallbackWhileTheLibraryIsStuck) {
  record.Hold();
  RingAtTheCountUpsPace(*sound, 20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return fallback_bells >= 20; }));
  EXPECT_EQ(fallback_bells, 20);
  // Threads were started to take over, and no more than a few.
  EXPECT_GT(record.bells_made(), 1);
  EXPECT_LE(record.bells_made(), 4);
}

TEST_F(SoundThread, ANewThreadPlaysTheBellsAfterACallThatNeverCameBack) {
  record.HoldNextBell();
  sound->Ring();
  ASSERT_TRUE(record.WaitForBells(1));
  EXPECT_TRUE(QTest::qWaitFor([&] { return fallback_bells == 1; }));
  // Once the thread has been held past all patience, the next bell is played by another.
  QTest::qWait(400);
  sound->Ring();
  ASSERT_TRUE(record.WaitForBells(2));
  RingAtTheCountUpsPace(*sound, 5);
  EXPECT_EQ(record.bells_made(), 2);
  EXPECT_EQ(record.themes().size(), 7u);
  EXPECT_EQ(fallback_bells, 1);
}

}  // namespace
}  // namespace vortane::testing
