// A window manager may make the table larger than its fixed size: full screen, or by granting a
// resize anyway. The table then keeps its looks: its client area in the middle of the window and
// the cloth's green all round it, never the toolkit's grey.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::testing {
namespace {

constexpr Rgb kClothGreen{0, 128, 0};

struct ForcedSize {
  std::string name;
  WindowManager window_manager;
  std::function<void(XSession&, XWindowId)> force;
};
void PrintTo(const ForcedSize& forced, std::ostream* out) { *out << forced.name; }

void Resize(XSession& session, XWindowId table) { session.ResizeClient(table, 700, 600); }
void FullScreen(XSession& session, XWindowId table) { session.AskForFullScreen(table); }

// The parts of the window outside the table's own size, centred: the strips left and right of
// it, and above and below it between them.
std::vector<Rect> SparePartsOf(Rect window, int table_width, int table_height) {
  const int left = (window.width - table_width) / 2;
  const int top = (window.height - table_height) / 2;
  const int right = left + table_width;
  const int bottom = top + table_height;
  const std::vector<Rect> parts{
      {window.x, window.y, left, window.height},
      {window.x + right, window.y, window.width - right, window.height},
      {window.x + left, window.y, table_width, top},
      {window.x + left, window.y + bottom, table_width, window.height - bottom},
  };
  std::vector<Rect> shown;
  for (const Rect& part : parts) {
    if (part.width > 0 && part.height > 0) shown.push_back(part);
  }
  return shown;
}

class ForcedLarger : public ::testing::TestWithParam<ForcedSize> {};

TEST_P(ForcedLarger, TheTableStaysInTheMiddleWithTheClothAllRound) {
  TableOnDesktop desktop(GetParam().window_manager);
  ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
  XSession& session = desktop.session;
  ASSERT_TRUE(desktop.KeyboardToTable());
  const Rect fixed = session.ClientRect(desktop.table);

  GetParam().force(session, desktop.table);
  ASSERT_TRUE(session.WaitUntil([&] {
    const Rect now = session.ClientRect(desktop.table);
    return now.width > fixed.width && now.height > fixed.height;
  })) << "not made larger: "
      << session.ClientRect(desktop.table);

  // Until the table has painted itself at its new size.
  int not_cloth = 0;
  const bool all_cloth = session.WaitUntil([&] {
    not_cloth = 0;
    const Rect window = session.ClientRect(desktop.table);
    for (const Rect& part : SparePartsOf(window, fixed.width, fixed.height)) {
      const Image image = session.Grab(part);
      not_cloth += image.Width() * image.Height() - image.Count(kClothGreen);
    }
    return not_cloth == 0;
  });
  EXPECT_TRUE(all_cloth) << not_cloth << " pixels round the table are not the cloth's green, in "
                         << session.ClientRect(desktop.table);
}

INSTANTIATE_TEST_SUITE_P(
    ByTheWindowManager, ForcedLarger,
    ::testing::Values(ForcedSize{"ResizedWithoutWindowManager", WindowManager::Absent, Resize},
                      ForcedSize{"FullScreenUnderFluxbox", WindowManager::Fluxbox, FullScreen},
                      ForcedSize{"FullScreenUnderKWin", WindowManager::KWin, FullScreen}),
    [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace vortane::testing
