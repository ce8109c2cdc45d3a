#include <gtest/gtest.h>

#include "tests/desktop/vortane_process.h"
#include "tests/desktop/x_session.h"

namespace vortane::desktop {
namespace {

constexpr int kTwipsPerPixel = 15;

// The place of an outer edge that centres a window along one side of the screen: half the
// difference in whole twips, truncated toward zero.
int CentredEdge(int screen, int outer) {
  return (screen - outer) * kTwipsPerPixel / 2 / kTwipsPerPixel;
}

class Placement : public ::testing::TestWithParam<WindowManager> {
 protected:
  XSession session{GetParam()};
};

TEST_P(Placement, TheTableStandsCentredOnTheScreenByItsOuterFrame) {
  VortaneProcess vortane(&session);
  const std::optional<XWindowId> table = session.WaitForWindow(kTableTitle);
  ASSERT_TRUE(table) << vortane.StandardError();
  Rect outer;
  auto centred = [&] {
    outer = session.OuterRect(*table);
    const ScreenSize screen = session.Screen();
    return outer.x == CentredEdge(screen.width, outer.width) &&
           outer.y == CentredEdge(screen.height, outer.height);
  };
  EXPECT_TRUE(session.WaitUntil(centred)) << "outer frame at " << outer.x << "," << outer.y
                                          << " size " << outer.width << "x" << outer.height;
}

INSTANTIATE_TEST_SUITE_P(OnXvfb, Placement,
                         ::testing::Values(WindowManager::kOpenbox, WindowManager::kNone),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace vortane::desktop
