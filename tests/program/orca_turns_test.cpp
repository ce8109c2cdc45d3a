#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/orca_session.h"
#include "tests/support/servers/x_session.h"

namespace vortane::testing {
namespace {

// A desktop with a screen reader, as one test of the screen reader has it.
struct DesktopWithOrca {
  XSession session{WindowManager::Openbox};
  AccessibilityBus bus{session};
  std::unique_ptr<OrcaSession> orca;
};

// Orca will not start while another Orca of the same user runs, and the screen reader's tests of
// two runs or worktrees on one machine meet that way: the second desktop's Orca waits for the
// first to end, then starts.
TEST(OrcaTurns, TwoDesktopsOfOneUserTakeTurnsAtOrca) {
  if (!OrcaSession::Installed()) GTEST_SKIP() << "Orca is not installed";
  DesktopWithOrca first;
  DesktopWithOrca second;
  first.orca = std::make_unique<OrcaSession>(first.bus);
  ASSERT_TRUE(first.orca->Started()) << first.orca->DebugLogTail();

  auto started = std::async(std::launch::async, [&] {
    second.orca = std::make_unique<OrcaSession>(second.bus);
    return second.orca->Started();
  });
  // While the first runs, the second has not started: it waits for its turn.
  EXPECT_EQ(started.wait_for(std::chrono::seconds(2)), std::future_status::timeout);
  first.orca.reset();
  EXPECT_TRUE(started.get()) << second.orca->DebugLogTail();
}

}  // namespace
}  // namespace vortane::testing
