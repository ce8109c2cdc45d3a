// The bell on its own: played by the sound server while there is one, the X bell where there is
// none, and the server used again once it answers again or another has taken its place.
#include "desktop/desktop_sound.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtTest/QTest>
#include <chrono>
#include <memory>
#include <optional>

#include "tests/support/servers/pulse_server.h"

namespace vortane::testing {
namespace {

using std::chrono::milliseconds;

// Longer than a bell, with the server's way to the sink.
constexpr milliseconds kBellHeard{300};

int x_bells = 0;
void RingXBell() { ++x_bells; }

class DesktopSoundTest : public ::testing::Test {
 protected:
  DesktopSoundTest() {
    x_bells = 0;
    server->PointClientsHere();
    sound.emplace(&RingXBell);
  }
  void SetUp() override { ASSERT_TRUE(server->started()) << server->log(); }

  // Rings once; gives whether the server played a bell within the time a bell takes.
  bool RingAndListen() {
    const SteadyTime rung = std::chrono::steady_clock::now();
    sound->Ring();
    EXPECT_TRUE(server->WaitUntilHeardUntil(rung + kBellHeard));
    // Any X bell that the failed hand-over asked for rings now.
    QCoreApplication::processEvents();
    return server->LoudestBetween(rung, rung + kBellHeard) >= PulseServer::kAudible;
  }
  // Rings and waits until the X bell has rung for it.
  bool RingAndWaitForTheXBell() {
    const int before = x_bells;
    sound->Ring();
    return QTest::qWaitFor([&] { return x_bells == before + 1; });
  }

  std::unique_ptr<PulseServer> server = std::make_unique<PulseServer>();
  std::optional<DesktopSound> sound;
};

TEST_F(DesktopSoundTest, EachBellIsPlayedByTheServerAndNotByTheXBell) {
  for (int bell = 0; bell < 3; ++bell) EXPECT_TRUE(RingAndListen()) << bell;
  EXPECT_EQ(x_bells, 0);
}

TEST_F(DesktopSoundTest, WithNoServerEachBellRingsTheXBell) {
  server->Kill();
  for (int bell = 0; bell < 3; ++bell) EXPECT_TRUE(RingAndWaitForTheXBell()) << bell;
  EXPECT_EQ(x_bells, 3);
}

// Bells the server does not play in their time ring the X bell, one for each.
TEST_F(DesktopSoundTest, AServerThatHangsLeavesEachBellToTheXBellAndIsUsedAgainOnceItAnswers) {
  ASSERT_TRUE(RingAndListen());
  server->Freeze();
  for (int bell = 1; bell <= 3; ++bell) EXPECT_TRUE(RingAndWaitForTheXBell()) << bell;
  server->Thaw();
  // What waited for the server's answer may sound now, and is over before the next bell.
  const SteadyTime thawed = std::chrono::steady_clock::now();
  ASSERT_TRUE(server->WaitUntilHeardUntil(thawed + kBellHeard));
  EXPECT_TRUE(RingAndListen());
  EXPECT_EQ(x_bells, 3);
}

TEST_F(DesktopSoundTest, AServerStartedAfterTheFirstWentAwayIsUsed) {
  ASSERT_TRUE(RingAndListen());
  server->Kill();
  EXPECT_TRUE(RingAndWaitForTheXBell());
  server = std::make_unique<PulseServer>();
  ASSERT_TRUE(server->started()) << server->log();
  server->PointClientsHere();
  EXPECT_TRUE(RingAndListen());
  EXPECT_EQ(x_bells, 1);
}

}  // namespace
}  // namespace vortane::testing
