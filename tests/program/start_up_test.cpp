/*
 * Starts the program as a child process with chosen arguments and environment, waits for it to
 * end, and checks its exit code and its output streams. The tests expect code 0 for an option that
 * is answered, 2 for an unknown option and 1 when no display can be used. No test passes an X
 * session; where a display is wanted, it is named through DISPLAY.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/version.h"
#include "tests/support/servers/hostile_socket.h"
#include "tests/support/servers/silent_display.h"
#include "tests/support/servers/vortane_process.h"

namespace vortane::testing {
namespace {

// The only newline must be the last character: "a\n" passes, while "a" and "a\nb\n" fail.
// Emptiness is tested first because back() on an empty string is undefined.
bool OneLine(const std::string& text) {
  return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

TEST(StartUp, VersionAnswersWithoutADisplay) {
  VortaneProcess vortane(nullptr, {{"--version"}, {}});
  EXPECT_EQ(vortane.WaitForExit(), 0);
  EXPECT_EQ(vortane.StandardOutput(), std::string("vortane ") + kVersion + "\n");
  EXPECT_EQ(vortane.StandardError(), "");
}

TEST(StartUp, HelpAnswersWithoutADisplay) {
  VortaneProcess vortane(nullptr, {{"--help"}, {}});
  EXPECT_EQ(vortane.WaitForExit(), 0);
  // Only the opening is compared, so the rest of the help text may change without touching this
  // test.
  EXPECT_TRUE(vortane.StandardOutput().starts_with("Usage: vortane")) << vortane.StandardOutput();
  EXPECT_EQ(vortane.StandardError(), "");
}

TEST(StartUp, AnUnknownOptionEndsWithOneLineAndCodeTwo) {
  VortaneProcess vortane(nullptr, {{"--fullscreen"}, {}});
  EXPECT_EQ(vortane.WaitForExit(), 2);
  EXPECT_EQ(vortane.StandardError(),
            "vortane: unknown option '--fullscreen' (try vortane --help)\n");
  EXPECT_EQ(vortane.StandardOutput(), "");
}

TEST(StartUp, ADisplayWithNoServerBehindItEndsWithOneLineAndCodeOneNotAnAbort) {
  const std::string silent = testing::SilentXDisplay();
  VortaneProcess vortane(nullptr, {{}, {{"DISPLAY", silent}}});
  EXPECT_EQ(vortane.WaitForExit(), 1) << vortane.StandardError();
  // Read after the exit, when the program can add nothing more to it.
  const std::string said = vortane.StandardError();
  EXPECT_TRUE(OneLine(said)) << said;
  EXPECT_TRUE(said.starts_with("vortane: no display to open the table on")) << said;
  EXPECT_NE(said.find("'" + silent + "'"), std::string::npos) << said;
}

// A display server that takes the connection and never answers, or never takes it, or answers
// nonsense, or welcomes the program and then says nothing: the start gives up on it as on none,
// and does not hang.
TEST(StartUp, ADisplayThatNeverAnswersEndsWithOneLineAndCodeOneWithinMoments) {
  for (const testing::SocketBehaviour behaviour :
       {testing::SocketBehaviour::SaysNothing, testing::SocketBehaviour::NeverAccepts,
        testing::SocketBehaviour::AnswersGarbage, testing::SocketBehaviour::StallsAfterSetup}) {
    SCOPED_TRACE(testing::NameOf(behaviour));
    // Declared before the process, so it is destroyed after it and outlasts the program in each
    // turn of the loop.
    const testing::HostileXDisplay hostile(behaviour);
    ASSERT_FALSE(hostile.DisplayName().empty());
    VortaneProcess vortane(nullptr, {{}, {{"DISPLAY", hostile.DisplayName()}}});
    EXPECT_EQ(vortane.WaitForExit(std::chrono::seconds(10)), 1) << vortane.StandardError();
    EXPECT_TRUE(OneLine(vortane.StandardError())) << vortane.StandardError();
  }
}

TEST(StartUp, APlatformNamedWithOptionsAndNoServerEndsWithOneLineAndCodeOne) {
  // Qt reads what follows the colon as options for the platform plugin, so code that compared the
  // whole value with "xcb" would not recognise this one.
  VortaneProcess vortane(nullptr, {{}, {{"QT_QPA_PLATFORM", "xcb:nomitshm"}}});
  EXPECT_EQ(vortane.WaitForExit(), 1) << vortane.StandardError();
  EXPECT_TRUE(OneLine(vortane.StandardError())) << vortane.StandardError();
}

TEST(StartUp, NoDisplayAtAllEndsWithOneLineAndCodeOne) {
  VortaneProcess vortane(nullptr);
  EXPECT_EQ(vortane.WaitForExit(), 1) << vortane.StandardError();
  EXPECT_TRUE(OneLine(vortane.StandardError())) << vortane.StandardError();
}

}  // namespace
}  // namespace vortane::testing
