/*
 * Runs the built program as a child process, mostly without a usable display, and checks what it
 * prints and how it exits. Each test starts a process with chosen arguments and environment
 * changes, waits for its end, and only then compares the exit code and the captured streams. The
 * expected codes fall into three groups: 0 for an answered option, 2 for a command line that is
 * turned down, and 1 for an answer or a start that failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "core/version.h"
#include "tests/support/servers/child_process.h"
#include "tests/support/servers/hostile_socket.h"
#include "tests/support/servers/silent_display.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"
#include "tests/support/temp_folder.h"

namespace vortane::testing {
namespace {

// The newline must be both the last character and the only one: "a\n" passes, while "a", "a\nb\n"
// and an empty text do not. The check for empty comes first because back() on an empty string is
// undefined.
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
  // Only the opening words are pinned, so the rest of the help text can change without breaking
  // this test.
  EXPECT_TRUE(vortane.StandardOutput().starts_with("Usage: vortane")) << vortane.StandardOutput();
  EXPECT_EQ(vortane.StandardError(), "");
}

TEST(StartUp, BothOptionsAtOnceEndWithOneLineAndCodeTwo) {
  VortaneProcess vortane(nullptr, {{"--help", "--version"}, {}});
  EXPECT_EQ(vortane.WaitForExit(), 2);
  EXPECT_EQ(vortane.StandardError(), "vortane: give one option at a time: --help or --version\n");
  EXPECT_EQ(vortane.StandardOutput(), "");
}

// Standard output on a full disk: the answer is lost, and the program says so.
TEST(StartUp, AnAnswerThatCannotBeWrittenEndsWithOneLineAndCodeOne) {
  for (const char* option : {"--version", "--help"}) {
    SCOPED_TRACE(option);
    // A new folder for each option keeps the two error files apart. It is declared before the
    // child, so it is destroyed after it.
    const TempFolder folder;
    const std::filesystem::path said = folder.Path() / "stderr";
    // The child is started directly here because its two streams go to different places: every
    // write to /dev/full fails with ENOSPC, while standard error lands in a file that is read
    // after the exit.
    ChildProcess vortane(VortaneBinary(), {option},
                         ChangedEnvironment(OwnUserEnvironment(folder.Path())),
                         ChildOutput{"/dev/full", said.string()});
    EXPECT_EQ(vortane.WaitForExit(kPatience), 1);
    EXPECT_EQ(ReadFile(said), std::string("vortane: cannot write the answer to ") + option +
                                  " to standard output: No space left on device\n");
  }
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
  const std::string said = vortane.StandardError();
  EXPECT_TRUE(OneLine(said)) << said;
  EXPECT_TRUE(said.starts_with("vortane: no display to open the table on")) << said;
  // The message has to quote the display that was tried, so that the player can see which setting
  // led there.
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
    // Declared before the program, so the server outlives it and the program cannot be let off by
    // a connection that closes early.
    const testing::HostileXDisplay hostile(behaviour);
    ASSERT_FALSE(hostile.DisplayName().empty());
    VortaneProcess vortane(nullptr, {{}, {{"DISPLAY", hostile.DisplayName()}}});
    // The ten seconds apply to each behaviour separately, since every turn starts its own server
    // and program.
    EXPECT_EQ(vortane.WaitForExit(std::chrono::seconds(10)), 1) << vortane.StandardError();
    EXPECT_TRUE(OneLine(vortane.StandardError())) << vortane.StandardError();
  }
}

// The player's own choice of platform is what could not be reached, though X would have done.
TEST(StartUp, APlatformAskedForThatCannotBeReachedIsNamedThoughAnXServerAnswers) {
  const XSession x_server(WindowManager::Absent);
  VortaneProcess vortane(&x_server, {{}, {{"QT_QPA_PLATFORM", "wayland"}}});
  EXPECT_EQ(vortane.WaitForExit(), 1) << vortane.StandardError();
  EXPECT_EQ(vortane.StandardError(),
            "vortane: no display to open the table on: QT_QPA_PLATFORM asks for 'wayland', and "
            "no Wayland compositor at WAYLAND_DISPLAY (unset)\n");
}

TEST(StartUp, APlatformNamedWithOptionsAndNoServerEndsWithOneLineAndCodeOne) {
  // Qt reads the part before the colon as the platform and the rest as its options, so the value
  // as a whole is not a platform name.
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
