#include "desktop/display_probe.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

#include "tests/support/servers/hostile_socket.h"
#include "tests/support/servers/silent_display.h"

namespace vortane {
namespace {

using testing::SilentXDisplay;

// A compositor that answers a round trip, in a runtime folder of its own.
class Compositor : public testing::LocalCompositor {
 public:
  Compositor() : LocalCompositor(testing::SocketBehaviour::AnswersWaylandSync) {}
};

TEST(DisplayProbe, NoServerAtAllIsSaidInOneLineThatNamesBothDisplays) {
  const std::string silent = SilentXDisplay();
  const std::optional<std::string> message = ChooseDisplay({"", silent, "", ""}).refusal;
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "vortane: no display to open the table on: no X server answers at DISPLAY '" +
                          silent + "' and no Wayland compositor at WAYLAND_DISPLAY (unset)");
  EXPECT_EQ(message->find('\n'), std::string::npos);
}

// A player who asked for a platform learns that it was his choice that could not be reached, and
// nothing of a server he did not ask for.
TEST(DisplayProbe, APlatformAskedForThatCannotBeReachedIsNamed) {
  const std::string silent = SilentXDisplay();
  const struct {
    const char* platform;
    std::string said;
  } cases[] = {
      {"wayland",
       "vortane: no display to open the table on: QT_QPA_PLATFORM asks for 'wayland', and no "
       "Wayland compositor at WAYLAND_DISPLAY 'wayland-8'"},
      {"xcb",
       "vortane: no display to open the table on: QT_QPA_PLATFORM asks for 'xcb', and no X "
       "server answers at DISPLAY '" +
           silent + "'"},
      {"xcb;wayland:decorations",
       "vortane: no display to open the table on: QT_QPA_PLATFORM asks for "
       "'xcb;wayland:decorations', and no X server answers at DISPLAY '" +
           silent + "' and no Wayland compositor at WAYLAND_DISPLAY 'wayland-8'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platform);
    EXPECT_EQ(ChooseDisplay({c.platform, silent, "wayland-8", ""}).refusal, c.said);
  }
}

TEST(DisplayProbe, AnUnsetDisplayIsNamedAsUnset) {
  const std::optional<std::string> message = ChooseDisplay({"xcb", "", "", ""}).refusal;
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("DISPLAY (unset)"), std::string::npos) << *message;
}

TEST(DisplayProbe, APlatformThatNeedsNoDisplayServerIsLeftToTheToolkit) {
  for (const char* platform : {"offscreen", "minimal", "vnc", "xcb;offscreen"}) {
    SCOPED_TRACE(platform);
    EXPECT_FALSE(ChooseDisplay({platform, SilentXDisplay(), "", ""}).refusal);
  }
}

TEST(DisplayProbe, AWaylandCompositorThatAnswersLetsTheTableOpenWhereWaylandMayBeUsed) {
  const Compositor compositor;
  const std::string silent = SilentXDisplay();
  EXPECT_FALSE(ChooseDisplay({"", silent, Compositor::kName, compositor.Folder()}).refusal);
  EXPECT_FALSE(ChooseDisplay({"wayland", "", Compositor::kName, compositor.Folder()}).refusal);
  EXPECT_FALSE(
      ChooseDisplay({"xcb;wayland", silent, Compositor::kName, compositor.Folder()}).refusal);
  // Asked for X alone, a compositor is no help.
  EXPECT_TRUE(ChooseDisplay({"xcb", silent, Compositor::kName, compositor.Folder()}).refusal);
}

TEST(DisplayProbe, APlatformIsNamedWhereThePlayerNamedNoneOrOneThatDoesNotAnswer) {
  const Compositor compositor;
  const std::string silent = SilentXDisplay();
  const struct {
    const char* platform;
    const char* named;
  } cases[] = {
      // With no X server, a compositor that answers is named, so the toolkit does not try X first.
      {"", "wayland"},
      // The player's own choice stands where its first entry can be used.
      {"wayland", ""},
      {"offscreen", ""},
      // Where it cannot, the player's list from the first entry that can, options and all.
      {"xcb;wayland", "wayland"},
      {"xcb:nomitshm;wayland:decorations;offscreen", "wayland:decorations;offscreen"},
      {"xcb;offscreen", "offscreen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platform);
    EXPECT_EQ(ChooseDisplay({c.platform, silent, Compositor::kName, compositor.Folder()}).platform,
              c.named);
  }
  EXPECT_EQ(ChooseDisplay({"", silent, "", ""}).platform, "");
}

// An X server that welcomes the program and says nothing more is passed over, and the toolkit is
// not left to try it again.
TEST(DisplayProbe, AnXServerThatStallsIsLeftOutOfThePlayersList) {
  const testing::HostileXDisplay x_server(testing::SocketBehaviour::StallsAfterSetup);
  const Compositor compositor;
  ASSERT_FALSE(x_server.DisplayName().empty());
  const DisplayChoice choice = ChooseDisplay(
      {"xcb;wayland", x_server.DisplayName(), Compositor::kName, compositor.Folder()});
  EXPECT_FALSE(choice.refusal);
  EXPECT_EQ(choice.platform, "wayland");
}

TEST(DisplayProbe, AWaylandNameWithoutACompositorBehindItDoesNotAnswer) {
  const Compositor compositor;
  EXPECT_TRUE(WaylandCompositorAnswers(Compositor::kName, compositor.Folder()));
  EXPECT_FALSE(WaylandCompositorAnswers("wayland-8", compositor.Folder()));
  EXPECT_FALSE(WaylandCompositorAnswers(Compositor::kName, ""));
  EXPECT_TRUE(WaylandCompositorAnswers(compositor.Folder() + "/" + Compositor::kName, ""));
}

TEST(DisplayProbe, APlatformNamedWithOptionsIsTakenByItsName) {
  const Compositor compositor;
  const std::string silent = SilentXDisplay();
  for (const char* platform : {"xcb:nomitshm", "xcb:nomitshm;wayland:decorations"}) {
    SCOPED_TRACE(platform);
    EXPECT_TRUE(ChooseDisplay({platform, silent, "", ""}).refusal);
  }
  EXPECT_FALSE(
      ChooseDisplay({"wayland:decorations", "", Compositor::kName, compositor.Folder()}).refusal);
  EXPECT_TRUE(ChooseDisplay({"wayland-egl:x=1", "", "wayland-8", compositor.Folder()}).refusal);
}

std::size_t ThreadsOfTest() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// A display server that takes too long is as good as none: the probe says so within a moment,
// however the server goes wrong.
class HostileDisplay : public ::testing::TestWithParam<testing::SocketBehaviour> {};

TEST_P(HostileDisplay, IsRefusedWithinTheProbesPatience) {
  const testing::HostileXDisplay x_server(GetParam());
  const testing::LocalCompositor compositor(GetParam());
  ASSERT_FALSE(x_server.DisplayName().empty());
  ASSERT_TRUE(compositor.Listening());
  const struct {
    const char* platform;
    std::string x_display;
    std::string wayland_display;
  } cases[] = {
      {"xcb", x_server.DisplayName(), ""},
      {"wayland", "", testing::LocalCompositor::kName},
      {"", x_server.DisplayName(), testing::LocalCompositor::kName},
  };
  const std::size_t threads_before = ThreadsOfTest();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " " + c.x_display + " " + c.wayland_display);
    const auto start = std::chrono::steady_clock::now();
    const DisplayChoice choice =
        ChooseDisplay({c.platform, c.x_display, c.wayland_display, compositor.Folder()});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(choice.refusal);
    EXPECT_FALSE(choice.held.Holds());
    // Nothing of the probe is left behind to meet the toolkit's own connection.
    EXPECT_EQ(ThreadsOfTest(), threads_before);
    // Twice the patience for the two servers of the last case, and room for a loaded machine.
    EXPECT_LT(took, 2 * kDisplayPatience + std::chrono::seconds(2));
  }
}

// A server that is there and keeps silent is not one that is missing: the player is told that it
// did not answer in time, and where.
TEST_P(HostileDisplay, ThatIsThereAndSilentIsSaidNotToHaveAnsweredInTime) {
  const testing::HostileXDisplay x_server(GetParam());
  ASSERT_FALSE(x_server.DisplayName().empty());
  EXPECT_EQ(ChooseDisplay({"", x_server.DisplayName(), "", ""}).refusal,
            "vortane: no display to open the table on: the X server at DISPLAY '" +
                x_server.DisplayName() +
                "' did not answer within a second and no Wayland compositor at WAYLAND_DISPLAY "
                "(unset)");
}

TEST(DisplayProbe, ASilentCompositorIsSaidNotToHaveAnsweredInTime) {
  for (const testing::SocketBehaviour behaviour :
       {testing::SocketBehaviour::SaysNothing, testing::SocketBehaviour::NeverAccepts}) {
    SCOPED_TRACE(testing::NameOf(behaviour));
    const testing::LocalCompositor compositor(behaviour);
    ASSERT_TRUE(compositor.Listening());
    EXPECT_EQ(ChooseDisplay({"wayland", "", testing::LocalCompositor::kName, compositor.Folder()})
                  .refusal,
              std::string("vortane: no display to open the table on: QT_QPA_PLATFORM asks for "
                          "'wayland', and the Wayland compositor at WAYLAND_DISPLAY '") +
                  testing::LocalCompositor::kName + "' did not answer within a second");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, HostileDisplay,
                         ::testing::Values(testing::SocketBehaviour::NeverAccepts,
                                           testing::SocketBehaviour::SaysNothing,
                                           testing::SocketBehaviour::AnswersGarbage,
                                           testing::SocketBehaviour::StallsAfterSetup),
                         [](const auto& param_info) { return testing::NameOf(param_info.param); });

}  // namespace
}  // namespace vortane
