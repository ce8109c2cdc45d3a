#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/servers/silent_display.h"
#include "tests/support/servers/vortane_process.h"

namespace vortane::desktop {
namespace {

bool OneLine(const std::string& text) {
  return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

TEST(StartUp, VersionAnswersWithoutADisplay) {
  VortaneProcess vortane(nullptr, {{"--version"}, {}});
  EXPECT_EQ(vortane.WaitForExit(), 0);
  EXPECT_EQ(vortane.StandardOutput(), "vortane 1.2.1\n");
  EXPECT_EQ(vortane.StandardError(), "");
}

TEST(StartUp, HelpAnswersWithoutADisplay) {
  VortaneProcess vortane(nullptr, {{"--help"}, {}});
  EXPECT_EQ(vortane.WaitForExit(), 0);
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
  const std::string said = vortane.StandardError();
  EXPECT_TRUE(OneLine(said)) << said;
  EXPECT_TRUE(said.starts_with("vortane: no display to open the table on")) << said;
  EXPECT_NE(said.find("'" + silent + "'"), std::string::npos) << said;
}

TEST(StartUp, NoDisplayAtAllEndsWithOneLineAndCodeOne) {
  VortaneProcess vortane(nullptr);
  EXPECT_EQ(vortane.WaitForExit(), 1) << vortane.StandardError();
  EXPECT_TRUE(OneLine(vortane.StandardError())) << vortane.StandardError();
}

}  // namespace
}  // namespace vortane::desktop
