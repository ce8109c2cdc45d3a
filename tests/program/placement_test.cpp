#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/support/servers/table_on_desktop.h"
#include "ui/twips.h"

namespace vortane::testing {

namespace {

// The top of the paytable's middle row on the cloth, where the help page's top goes.
constexpr int kBelowTableTop = Px(1410);
// The middle of each page's OK button on its client area.
constexpr Point kVersionOk{109, 87};
constexpr Point kHelpOk{453, 27};

class Placement : public ::testing::TestWithParam<WindowManager> {
 protected:
  Placement() : desktop(GetParam()) {}

  void SetUp() override {
    ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
    ASSERT_TRUE(KeyboardToTable());
  }

  // Under a window manager the table has the keyboard once it is active; without one, the
  // keyboard is given to it, at the start and again after a page has gone.
  bool KeyboardToTable() {
    if (GetParam() == WindowManager::kOpenbox) return desktop.WaitUntilActive(desktop.table);
    desktop.session.GiveKeyboardTo(desktop.table);
    return true;
  }

  Point CentredPlace(Rect outer) { return testing::CentredPlace(desktop.session.Screen(), outer); }

  // Closes a page by a click on its OK, given on the page's client area, and waits until it has
  // gone.
  void ClosePage(XWindowId page, std::string_view title, Point ok) {
    const Rect client = desktop.session.ClientRect(page);
    desktop.session.Click({client.x + ok.x, client.y + ok.y});
    ASSERT_TRUE(desktop.session.WaitUntil([&] { return !desktop.session.FindWindow(title); }));
    ASSERT_TRUE(KeyboardToTable());
  }

  TableOnDesktop desktop;
};

TEST_P(Placement, TheTableStandsCentredOnTheScreenByItsOuterFrame) {
  const Rect outer = desktop.session.OuterRect(desktop.table);
  EXPECT_EQ(outer.TopLeft(), CentredPlace(outer)) << outer;
}

TEST_P(Placement, TheVersionPageOpensCentredByItsOuterFrameEveryTime) {
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    const std::optional<XWindowId> page = desktop.OpenPage(kVersionTitle, XK_v);
    ASSERT_TRUE(page);
    // As it first shows: a page placed right only later would have been seen in the wrong place.
    const Rect outer = desktop.session.OuterRect(*page);
    EXPECT_EQ(outer.TopLeft(), CentredPlace(outer)) << outer;
    ClosePage(*page, kVersionTitle, kVersionOk);
  }
}

TEST_P(Placement, TheHelpPageOpensCentredAcrossAndBelowTheTablesOuterTopEveryTime) {
  const int table_top = desktop.session.OuterRect(desktop.table).y;
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    const std::optional<XWindowId> page = desktop.OpenPage(kHelpTitle, XK_p);
    ASSERT_TRUE(page);
    const Rect outer = desktop.session.OuterRect(*page);
    EXPECT_EQ(outer.TopLeft(), Point(CentredPlace(outer).x, table_top + kBelowTableTop)) << outer;
    ClosePage(*page, kHelpTitle, kHelpOk);
  }
}

// Moved low, the table takes the help page with it; the page would hang below the screen and is
// moved up just enough to show all of it.
TEST(PlacementUnderOpenbox, AHelpPageThatWouldHangBelowTheScreenIsMovedUpJustEnough) {
  TableOnDesktop desktop(WindowManager::kOpenbox);
  ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
  ASSERT_TRUE(desktop.WaitUntilActive(desktop.table));
  const Rect before = desktop.session.OuterRect(desktop.table);
  desktop.session.AskToMove(desktop.table, {before.x, before.y + 380});
  ASSERT_TRUE(desktop.session.WaitUntil([&] {
    return desktop.session.OuterRect(desktop.table).y == before.y + 380;
  })) << desktop.session.OuterRect(desktop.table);
  const int table_top = desktop.session.OuterRect(desktop.table).y;

  const std::optional<XWindowId> page = desktop.OpenPage(kHelpTitle, XK_p);
  ASSERT_TRUE(page);
  const Rect outer = desktop.session.OuterRect(*page);
  const int screen_height = desktop.session.Screen().height;
  ASSERT_GT(table_top + kBelowTableTop + outer.height, screen_height) << "the page would fit";
  EXPECT_EQ(outer.Bottom(), screen_height) << outer;
  EXPECT_EQ(outer.x, CentredPlace(desktop.session.Screen(), outer).x) << outer;
}

// At two device pixels to the logical one, the window manager's frame is counted in device
// pixels and the table's layout in logical ones; the two must meet. Within one logical pixel,
// which is what the halving can leave over.
TEST(PlacementAtRatioTwo, TheTableAndTheHelpPageStandByTheirOuterFramesUnderOpenbox) {
  TableOnDesktop desktop(WindowManager::kOpenbox, {{}, {{"QT_SCALE_FACTOR", "2"}}});
  ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
  ASSERT_TRUE(desktop.WaitUntilActive(desktop.table));
  const ScreenSize screen = desktop.session.Screen();
  const Rect table = desktop.session.OuterRect(desktop.table);
  EXPECT_NEAR(table.x, (screen.width - table.width) / 2, 2) << table;
  EXPECT_NEAR(table.y, (screen.height - table.height) / 2, 2) << table;

  const std::optional<XWindowId> page = desktop.OpenPage(kHelpTitle, XK_p);
  ASSERT_TRUE(page);
  const Rect outer = desktop.session.OuterRect(*page);
  EXPECT_NEAR(outer.x, (screen.width - outer.width) / 2, 2) << outer;
  EXPECT_NEAR(outer.y, table.y + 2 * kBelowTableTop, 2) << outer;
}

INSTANTIATE_TEST_SUITE_P(OnXvfb, Placement,
                         ::testing::Values(WindowManager::kOpenbox, WindowManager::kNone),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace vortane::testing
