// How long the player waits for the table and its pages under a window manager that offers to
// tell a frame and never does (fluxbox), against one that answers at once (openbox). The program
// must not sit out a wait for an answer that never comes: neither at the start nor at each page.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::testing {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kRuns = 5;
// What the silent window manager may cost beyond the answering one: room for the two managers'
// own ways and for a busy machine, and still well under the half second that a wait for the
// answer would add to every start and every page.
constexpr double kAllowedMs = 200;
constexpr Point kVersionOk{109, 87};

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Both window managers are timed by turns, so that a busy moment of the machine falls on both.
void ExpectAsSoonUnderTheSilentManager(const std::function<double()>& time_under_silent,
                                       const std::function<double()>& time_under_answering) {
  std::vector<double> under_silent;
  std::vector<double> under_answering;
  for (int run = 0; run < kRuns; ++run) {
    under_answering.push_back(time_under_answering());
    under_silent.push_back(time_under_silent());
  }
  EXPECT_LE(Median(under_silent), Median(under_answering) + kAllowedMs)
      << "under fluxbox " << Median(under_silent) << " ms, under openbox "
      << Median(under_answering) << " ms";
}

// From the start of the program until its table is mapped on the session; it is ended again.
double TimeToMap(XSession& session) {
  const Clock::time_point start = Clock::now();
  VortaneProcess vortane(&session);
  const bool mapped = session.WaitForWindow(kTableTitle).has_value();
  const double taken = Milliseconds(Clock::now() - start).count();
  vortane.Process().Stop();
  EXPECT_TRUE(mapped) << vortane.StandardError();
  EXPECT_TRUE(session.WaitUntil([&] { return !session.FindWindow(kTableTitle); }));
  return taken;
}

// From the choice of VERSION in the open HELP menu until the page is mapped; the page is closed
// again by its OK.
double TimeToOpenVersionPage(TableOnDesktop& desktop) {
  XSession& session = desktop.session;
  EXPECT_TRUE(desktop.KeyboardToTable());
  EXPECT_TRUE(desktop.ChooseFromMenu(XK_h, {}));
  const Clock::time_point start = Clock::now();
  session.PressKey(XK_v);
  const std::optional<XWindowId> page = session.WaitForWindow(kVersionTitle);
  const double taken = Milliseconds(Clock::now() - start).count();
  EXPECT_TRUE(page);
  if (!page) return taken;
  EXPECT_TRUE(session.WaitUntil([&] { return session.KeyboardFocus() == *page; }));
  EXPECT_TRUE(session.ClickOn(*page, [&] {
    const Rect client = session.ClientRect(*page);
    return Point{client.x + kVersionOk.x, client.y + kVersionOk.y};
  }));
  EXPECT_TRUE(session.WaitUntil([&] { return !session.FindWindow(kVersionTitle); }));
  return taken;
}

TEST(StartTime, TheTableIsMappedAsSoonUnderAManagerThatNeverTellsTheFrame) {
  XSession silent(WindowManager::Fluxbox);
  XSession answering(WindowManager::Openbox);
  ExpectAsSoonUnderTheSilentManager([&] { return TimeToMap(silent); },
                                    [&] { return TimeToMap(answering); });
}

TEST(StartTime, APageOpensAsSoonUnderAManagerThatNeverTellsTheFrame) {
  TableOnDesktop silent(WindowManager::Fluxbox);
  TableOnDesktop answering(WindowManager::Openbox);
  ASSERT_NE(silent.table, 0u) << silent.vortane.StandardError();
  ASSERT_NE(answering.table, 0u) << answering.vortane.StandardError();
  ExpectAsSoonUnderTheSilentManager([&] { return TimeToOpenVersionPage(silent); },
                                    [&] { return TimeToOpenVersionPage(answering); });
}

}  // namespace
}  // namespace vortane::testing
