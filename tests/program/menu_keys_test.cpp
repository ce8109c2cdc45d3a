#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/support/servers/table_on_desktop.h"
#include "ui/layout.h"

namespace vortane::testing {
namespace {

// The back is a green card; every face is a white one.
constexpr Rgb kTableGreen{0, 128, 0};
constexpr Rgb kBlack{0, 0, 0};

// The real table under a window manager, played from the keyboard alone.
class MenuKeys : public ::testing::TestWithParam<WindowManager> {
 protected:
  void SetUp() override {
    ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
    ASSERT_TRUE(desktop.KeyboardToTable());
    ASSERT_TRUE(session().WaitUntil([&] { return ShowsTheBack(0) && DrawShowsTheFocusFrame(); }));
  }

  XSession& session() { return desktop.session; }
  Image Grab(layout::Box box) {
    const Point corner = desktop.OnFelt({Px(box.left), Px(box.top)});
    return session().Grab({corner.x, corner.y, Px(box.width), Px(box.height)});
  }
  // The focus frame is black on the light face of the button: two pixels of it at least at the
  // middle of every side.
  bool DrawShowsTheFocusFrame() {
    const Image draw = Grab(layout::kDRAW.box);
    const int w = draw.Width();
    const int h = draw.Height();
    for (int depth = 0; depth < 2; ++depth) {
      for (const Rgb pixel : {draw.At(depth, h / 2), draw.At(w - 1 - depth, h / 2),
                              draw.At(w / 2, depth), draw.At(w / 2, h - 1 - depth)}) {
        if (!(pixel == kBlack)) return false;
      }
    }
    return true;
  }
  bool ShowsTheBack(int slot) {
    const Image card = Grab(layout::CardBox(slot));
    return card.Count(kTableGreen) * 2 > card.Width() * card.Height();
  }

  TableOnDesktop desktop{GetParam()};
};

// Alt+O, Escape, Space: the menu closes at the one Escape, DRAW has the keyboard again and shows
// it, and the Space deals rather than open the menu again.
TEST_P(MenuKeys, OneEscapeOutOfAMenuGivesDrawTheKeyboardBack) {
  ASSERT_TRUE(desktop.ChooseFromMenu(XK_o, {XK_Escape}));
  ASSERT_TRUE(session().WaitUntil([&] { return !session().KeyboardGrabbed(); }));
  EXPECT_TRUE(session().WaitUntil([&] { return DrawShowsTheFocusFrame(); }))
      << "DRAW shows no focus frame";
  const std::vector<XWindowId> before = session().MappedTopLevels();
  session().PressKey(XK_space);
  EXPECT_TRUE(session().WaitUntil([&] { return !ShowsTheBack(0); })) << "Space did not deal";
  EXPECT_FALSE(session().ShowsANewTopLevel(before)) << "Space opened a menu";
}

// F1 opens the help page, as on every desktop; under Window Maker, whose Alt+H hides a program,
// it is the one key to it.
TEST_P(MenuKeys, F1OpensTheHelpPage) {
  session().PressKey(XK_F1);
  EXPECT_TRUE(session().WaitForWindow(kHelpTitle).has_value());
}

INSTANTIATE_TEST_SUITE_P(OnXvfb, MenuKeys,
                         ::testing::Values(WindowManager::Openbox, WindowManager::WindowMaker),
                         [](const auto& param_info) { return NameOf(param_info.param); });

}  // namespace
}  // namespace vortane::testing
