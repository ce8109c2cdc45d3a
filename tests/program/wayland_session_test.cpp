#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/servers/file_watch.h"
#include "tests/support/servers/hostile_socket.h"
#include "tests/support/servers/table_on_desktop.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/weston_session.h"
#include "tests/support/servers/x_session.h"

namespace vortane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The request by which a Wayland client names its window, as WAYLAND_DEBUG writes it down.
std::string TitleRequest() { return ".set_title(\"" + std::string(kTableTitle) + "\")"; }

int Occurrences(const std::string& text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A desktop as a Wayland session presents it to a program: a compositor, the session type, and
// the client's own record of every request it sends there, written to its standard error.
class WaylandSession : public ::testing::Test {
 protected:
  EnvironmentChanges SessionEnvironment() const {
    return {{"WAYLAND_DISPLAY", compositor.Socket().string()},
            {"XDG_SESSION_TYPE", "wayland"},
            {"WAYLAND_DEBUG", "client"}};
  }

  // Waits until what the program has told its compositor so far satisfies done.
  static bool WaitForTrace(const VortaneProcess& vortane,
                           const std::function<bool(const std::string&)>& done) {
    return WaitForFile(vortane.StandardErrorFile(), done);
  }

  static bool WaitForWaylandTable(VortaneProcess& vortane,
                                  std::chrono::milliseconds timeout = kPatience) {
    return WaitForFile(
        vortane.StandardErrorFile(),
        [](const std::string& trace) { return trace.find(TitleRequest()) != trace.npos; }, timeout);
  }

  WestonSession compositor;
};

TEST_F(WaylandSession, TheTableOpensCentredOnTheXServerWhenOneIsReachable) {
  TableOnDesktop desktop(WindowManager::Openbox, {{}, SessionEnvironment()});
  ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
  const Rect outer = desktop.session.OuterRect(desktop.table);
  EXPECT_EQ(outer.TopLeft(), CentredPlace(desktop.session.Screen(), outer)) << outer;
  EXPECT_THAT(desktop.vortane.StandardError(), Not(HasSubstr(TitleRequest())));
}

TEST_F(WaylandSession, APlatformThePlayerNamesIsUsedEvenWithAnXServerReachable) {
  XSession x_server(WindowManager::Openbox);
  EnvironmentChanges environment = SessionEnvironment();
  environment["QT_QPA_PLATFORM"] = "wayland";
  VortaneProcess vortane(&x_server, {.arguments = {}, .environment = environment});
  ASSERT_TRUE(WaitForWaylandTable(vortane)) << vortane.StandardError();
  EXPECT_FALSE(x_server.FindWindow(kTableTitle));
}

// An X server that takes the connection and keeps silent, and no session bus: nothing is started
// for a bus, which would ask that X server and wait on it for good, and the table opens on the
// compositor within the probe's patience and a moment more.
TEST_F(WaylandSession, WithASilentXServerAndNoSessionBusTheTableOpensWithinTwoSeconds) {
  const HostileXDisplay silent(SocketBehaviour::SaysNothing);
  ASSERT_FALSE(silent.DisplayName().empty());
  EnvironmentChanges environment = SessionEnvironment();
  environment["DISPLAY"] = silent.DisplayName();
  environment["DBUS_SESSION_BUS_ADDRESS"] = std::nullopt;
  VortaneProcess vortane(nullptr, {.arguments = {}, .environment = environment});
  EXPECT_TRUE(WaitForWaylandTable(vortane, std::chrono::seconds(2))) << vortane.StandardError();
}

TEST_F(WaylandSession, WithOnlyTheCompositorTheTableOpensThereAndKeepsTicking) {
  VortaneProcess vortane(nullptr, {.arguments = {}, .environment = SessionEnvironment()});
  ASSERT_TRUE(WaitForWaylandTable(vortane)) << vortane.StandardError();
  // The idle animation draws a frame every half second: each reaches the compositor as a commit.
  const int commits_at_opening = Occurrences(vortane.StandardError(), ".commit()");
  const bool ticking = WaitForTrace(vortane, [&](const std::string& trace) {
    return Occurrences(trace, ".commit()") >= commits_at_opening + 4;
  });
  EXPECT_TRUE(ticking) << vortane.StandardError();
  EXPECT_TRUE(vortane.Process().Running());
}

}  // namespace
}  // namespace vortane::testing
