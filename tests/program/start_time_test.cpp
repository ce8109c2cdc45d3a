// How long the player waits for the table and its pages under a window manager that offers to
// tell a frame and never does, against a bare Qt window of the same kind.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::testing {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kRuns = 5;
// What the player may wait beyond a bare window.
constexpr double kAllowed = 1.25;
constexpr std::string_view kBareTitle = "bare_window";
constexpr Point kVersionOk{109, 87};

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// From the start of a program until its window is mapped on the session; it is ended again.
double TimeToMap(XSession& session, const TempFolder& scratch, const std::string& program,
                 std::string_view title) {
  const Clock::time_point start = Clock::now();
  EnvironmentChanges environment = OwnUserEnvironment(scratch.Path() / "user");
  environment["DISPLAY"] = session.DisplayName();
  environment["QT_QPA_PLATFORM"] = std::nullopt;
  ChildProcess child(program, {}, ChangedEnvironment(environment));
  const bool mapped = session.WaitForWindow(title).has_value();
  const double taken = Milliseconds(Clock::now() - start).count();
  child.Stop();
  EXPECT_TRUE(mapped) << program;
  EXPECT_TRUE(session.WaitUntil([&] { return !session.FindWindow(title); }));
  return taken;
}

class StartTime : public ::testing::Test {
 protected:
  double TimeToMap(const std::string& program, std::string_view title) {
    return testing::TimeToMap(session, scratch, program, title);
  }

  XSession session{WindowManager::kFluxbox};
  TempFolder scratch;
};

// The table does more than a bare window before it shows (its pictures, its settings), and more
// still in a build with sanitizers; what fluxbox must not add is a wait for a frame it never
// tells. So the table under fluxbox is timed against the table under openbox, which answers.
TEST_F(StartTime, TheTableIsMappedWithinAQuarterMoreThanWhereTheFrameIsAnswered) {
  XSession answering(WindowManager::kOpenbox);
  std::vector<double> answered;
  std::vector<double> unanswered;
  // Interleaved, so that a busy moment of the machine falls on both alike.
  for (int run = 0; run < kRuns; ++run) {
    answered.push_back(testing::TimeToMap(answering, scratch, VortaneBinary(), kTableTitle));
    unanswered.push_back(TimeToMap(VortaneBinary(), kTableTitle));
  }
  EXPECT_LE(Median(unanswered), kAllowed * Median(answered))
      << "under fluxbox " << Median(unanswered) << " ms, under openbox " << Median(answered)
      << " ms";
}

TEST_F(StartTime, APageOpensWithinAQuarterMoreThanABareWindowTakesToStart) {
  std::vector<double> bare;
  for (int run = 0; run < kRuns; ++run) bare.push_back(TimeToMap(BARE_WINDOW, kBareTitle));
  VortaneProcess vortane(&session);
  const std::optional<XWindowId> table = session.WaitForWindow(kTableTitle);
  ASSERT_TRUE(table) << vortane.StandardError();
  std::vector<double> page_times;
  for (int run = 0; run < kRuns; ++run) {
    session.Click({session.OuterRect(*table).Centre().x, session.OuterRect(*table).y + 4});
    ASSERT_TRUE(session.WaitUntil([&] { return session.KeyboardFocus() == *table; }));
    const Clock::time_point start = Clock::now();
    session.PressKey(XK_h, {XK_Alt_L});
    ASSERT_TRUE(session.WaitUntil([&] { return session.MappedTopLevels().size() > 1; }));
    session.PressKey(XK_v);
    const std::optional<XWindowId> page = session.WaitForWindow(kVersionTitle);
    page_times.push_back(Milliseconds(Clock::now() - start).count());
    ASSERT_TRUE(page);
    const Rect client = session.ClientRect(*page);
    session.Click({client.x + kVersionOk.x, client.y + kVersionOk.y});
    ASSERT_TRUE(session.WaitUntil([&] { return !session.FindWindow(kVersionTitle); }));
  }
  EXPECT_LE(Median(page_times), kAllowed * Median(bare))
      << "page " << Median(page_times) << " ms, bare window " << Median(bare) << " ms";
}

}  // namespace
}  // namespace vortane::testing
