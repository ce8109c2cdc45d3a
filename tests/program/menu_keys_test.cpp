#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

// The columns of the menu bar that a lit title fills, from the first to one past the last.
struct Span {
  int first = 0;
  int end = 0;
};

// The real table at a device ratio under openbox, its menu bar reached with Alt alone.
class MenuBarKeys : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
    ASSERT_TRUE(desktop.KeyboardToTable());
  }

  XSession& session() { return desktop.session; }
  // The client area above the cloth.
  Image Bar() {
    const Rect client = session().ClientRect(desktop.table);
    return session().Grab(
        {client.x, client.y, client.width, client.height - kFeltHeight * GetParam()});
  }
  // The columns that black fills for three quarters of the bar's height and more, where the
  // strokes of a letter fill little more than half: a lit title, black on the light bar, which
  // stands out 5:1 at least from a bar lighter than mid grey.
  std::optional<Span> LitTitle() {
    const Image bar = Bar();
    const Rgb ground = bar.At(bar.Width() - 2, bar.Height() / 2);
    if (ground.red < 128 || ground.green < 128 || ground.blue < 128) return std::nullopt;
    std::optional<Span> lit;
    for (int x = 0; x < bar.Width(); ++x) {
      int black = 0;
      for (int y = 0; y < bar.Height(); ++y) black += bar.At(x, y) == kBlack ? 1 : 0;
      if (black * 4 < bar.Height() * 3) continue;
      if (!lit) lit = Span{x, x};
      lit->end = x + 1;
    }
    return lit;
  }

  TableOnDesktop desktop{WindowManager::Openbox,
                         {{}, {{"QT_SCALE_FACTOR", std::to_string(GetParam())}}}};
};

// Alt alone lights GAME, Right lights OPT instead, Down opens it, and Escape closes it and puts
// the light out, the keyboard back on the table.
TEST_P(MenuBarKeys, AltAloneLightsGameAndRightLightsOpt) {
  EXPECT_FALSE(LitTitle().has_value()) << "a title is lit before Alt";
  session().PressKey(XK_Alt_L);
  std::optional<Span> game;
  ASSERT_TRUE(session().WaitUntil([&] { return (game = LitTitle()).has_value(); }))
      << "Alt lit no title";
  session().PressKey(XK_Right);
  std::optional<Span> opt;
  EXPECT_TRUE(session().WaitUntil([&] {
    opt = LitTitle();
    return opt.has_value() && opt->first >= game->end;
  })) << "Right did not light the next title";
  const std::vector<XWindowId> before = session().MappedTopLevels();
  session().PressKey(XK_Down);
  EXPECT_TRUE(session().WaitUntil([&] { return session().ShowsANewTopLevel(before); }))
      << "Down opened no menu";
  session().PressKey(XK_Escape);
  EXPECT_TRUE(session().WaitUntil([&] { return !session().KeyboardGrabbed(); }));
  EXPECT_TRUE(session().WaitUntil([&] { return !LitTitle().has_value(); }))
      << "a title is still lit after Escape";
}

INSTANTIATE_TEST_SUITE_P(AtDeviceRatio, MenuBarKeys, ::testing::Values(1, 2),
                         [](const auto& param_info) {
                           return "Ratio" + std::to_string(param_info.param);
                         });

}  // namespace
}  // namespace vortane::testing
