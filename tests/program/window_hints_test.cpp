/*
 * Checks that the table's window presents itself as fixed in size: through its X size hints, its
 * Motif hints and the actions Openbox then allows for it. The fixture starts a desktop and the
 * program anew for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::testing {
namespace {

// _MOTIF_WM_HINTS, as window managers read it.
constexpr long kGivesFunctions = 1 << 0;
constexpr long kGivesDecorations = 1 << 1;
// Bits of the second word, the functions. The words reuse values, so a constant fits only its own
// word: kMove and kResizeBorder are both 4.
constexpr long kResize = 1 << 1;
constexpr long kMove = 1 << 2;
constexpr long kMinimise = 1 << 3;
constexpr long kMaximise = 1 << 4;
constexpr long kClose = 1 << 5;
constexpr long kResizeBorder = 1 << 2;
constexpr long kMaximiseBox = 1 << 6;

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class FixedTable : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a table window.
  void SetUp() override { ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError(); }

  TableOnDesktop desktop{WindowManager::Openbox};
};

TEST_F(FixedTable, AsksForOneSizeOnly) {
  const Rect client = desktop.session.ClientRect(desktop.table);
  const SizeHints hints = desktop.session.NormalHints(desktop.table);
  EXPECT_EQ(hints.min_width, client.width);
  EXPECT_EQ(hints.max_width, client.width);
  EXPECT_EQ(hints.min_height, client.height);
  EXPECT_EQ(hints.max_height, client.height);
}

TEST_F(FixedTable, OffersMovingMinimisingAndClosingButNoResizingNorMaximising) {
  const std::vector<long> motif = desktop.session.Numbers(desktop.table, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_EQ(motif[0] & (kGivesFunctions | kGivesDecorations), kGivesFunctions | kGivesDecorations);
  // Compared whole, so an extra bit fails as well: 4 + 8 + 32 = 44.
  EXPECT_EQ(motif[1], kMove | kMinimise | kClose) << "functions";
  EXPECT_EQ(motif[2] & (kResizeBorder | kMaximiseBox), 0) << "decorations";
  EXPECT_EQ(motif[1] & (kResize | kMaximise), 0);
}

TEST_F(FixedTable, IsNeitherResizableNorMaximisableUnderOpenbox) {
  std::vector<std::string> allowed;
  // The window manager sets this property once it has taken the window, so it is polled. An empty
  // list would pass each check for absence below.
  ASSERT_TRUE(desktop.session.WaitUntil([&] {
    allowed = desktop.session.AtomNames(desktop.table, "_NET_WM_ALLOWED_ACTIONS");
    return !allowed.empty();
  }));
  for (const char* action :
       {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"}) {
    EXPECT_TRUE(Has(allowed, action)) << action;
  }
  for (const char* action :
       {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
    EXPECT_FALSE(Has(allowed, action)) << action;
  }
}

}  // namespace
}  // namespace vortane::testing
