#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"

namespace vortane::testing {
namespace {

// The desktop the game is played on: an X server under openbox, and the session bus and the
// accessibility bus of a desktop, which the game is given or not.
struct Bus {
  const char* name;
  bool given;
};
void PrintTo(const Bus& bus, std::ostream* out) { *out << bus.name; }

class TheGamesEnd : public ::testing::TestWithParam<Bus> {
 protected:
  EnvironmentChanges GameEnvironment() const {
    EnvironmentChanges environment = bus.Environment();
    if (!GetParam().given) environment["DBUS_SESSION_BUS_ADDRESS"] = std::nullopt;
    return environment;
  }

  XSession session{WindowManager::Openbox};
  AccessibilityBus bus{session};
};

// Nothing that the game starts, or that is started for it (a session bus launched for a desktop
// that has none), runs on once the game is over.
TEST_P(TheGamesEnd, LeavesNoProcessOfItsOwnRunning) {
  ASSERT_FALSE(bus.Address().empty()) << "no session bus";
  VortaneProcess vortane(&session, {{}, GameEnvironment()});
  const std::optional<XWindowId> table = session.WaitForWindow(kTableTitle);
  ASSERT_TRUE(table) << vortane.StandardError();
  ASSERT_TRUE(session.WaitUntil([&] { return session.ActiveWindow() == *table; }));
  session.AskToClose(*table);
  ASSERT_EQ(vortane.WaitForExit(), 0) << vortane.StandardError();
  EXPECT_EQ(vortane.Process().LeftRunning(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Buses, TheGamesEnd,
                         ::testing::Values(Bus{"WithASessionBus", true},
                                           Bus{"WithoutASessionBus", false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vortane::testing
