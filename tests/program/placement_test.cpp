#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/support/servers/frame_teller.h"
#include "tests/support/servers/table_on_desktop.h"
#include "ui/twips.h"

namespace vortane::testing {

namespace {

// The top of the paytable's middle row on the cloth, where the help page's top goes.
constexpr int kBelowTableTop = Px(1410);
// The middle of each page's OK button on its client area.
constexpr Point kVersionOk{109, 87};
constexpr Point kHelpOk{453, 27};
// How long a window that has been moved is watched for a jump back: the program would jump at
// once, on the very event that tells it of the move.
constexpr std::chrono::milliseconds kWatchForAJumpBack{1500};

// Within a pixel, what the halving in whole twips of an odd frame can leave over.
bool Near(Point a, Point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// Whether the window leaves the place within the time it would take to jump back.
bool JumpsBackFrom(XSession& session, XWindowId window, Point moved_to) {
  return session.WaitUntil([&] { return session.ClientRect(window).TopLeft() != moved_to; },
                           kWatchForAJumpBack);
}

class Placement : public ::testing::TestWithParam<WindowManager> {
 protected:
  Placement() : desktop(GetParam()) {}

  void SetUp() override {
    ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
    ASSERT_TRUE(desktop.KeyboardToTable());
  }

  XSession& session() { return desktop.session; }
  Point CentredPlace(Rect outer) { return testing::CentredPlace(session().Screen(), outer); }
  Rect Outer(XWindowId window) { return session().OuterRect(window); }

  // Where the window manager answers the request for a frame before a window shows, or where
  // there is none, a page stands right the moment it shows; elsewhere it may be placed by a
  // guess first and again once its own frame is told.
  bool TellsFrameBeforeShowing() const {
    return GetParam() == WindowManager::Openbox || GetParam() == WindowManager::Absent;
  }

  bool WaitUntilCentred(XWindowId window) {
    return session().WaitUntil(
        [&] { return Near(Outer(window).TopLeft(), CentredPlace(Outer(window))); });
  }

  // Closes a page by a click on its OK, given on the page's client area, and waits until it has
  // gone.
  void ClosePage(XWindowId page, std::string_view title, Point ok) {
    ASSERT_TRUE(session().ClickOn(page, [&] {
      const Rect client = session().ClientRect(page);
      return Point{client.x + ok.x, client.y + ok.y};
    })) << session().ClientRect(page);
    ASSERT_TRUE(session().WaitUntil([&] { return !session().FindWindow(title); }));
    ASSERT_TRUE(desktop.KeyboardToTable());
  }

  // Moves a window as `xdotool windowmove` does, and waits until it stands there, within the
  // pixel of its frame's border that Window Maker adds; says where it stands.
  Point MoveTo(XWindowId window, Point to) {
    session().MoveClient(window, to);
    EXPECT_TRUE(session().WaitUntil([&] {
      return Near(session().ClientRect(window).TopLeft(), to);
    })) << "not moved: "
        << session().ClientRect(window);
    return session().ClientRect(window).TopLeft();
  }

  // Whether the help page stands centred across the screen, its top below the table's outer top.
  bool StandsBelowTable(XWindowId page, int table_top) {
    const Rect outer = Outer(page);
    return Near(outer.TopLeft(), {CentredPlace(outer).x, table_top + kBelowTableTop});
  }

  // The player drags a page once it stands at its place: under a window manager that tells its
  // frame late, or pushes it aside by its frame, the page may be placed again until then.
  void ExpectADraggedPageToStay(std::string_view title, unsigned long letter,
                                const std::function<bool(XWindowId)>& at_its_place) {
    const std::optional<XWindowId> page = desktop.OpenPage(title, letter);
    ASSERT_TRUE(page);
    ASSERT_TRUE(session().WaitUntil([&] { return at_its_place(*page); })) << Outer(*page);
    const Point moved_to = MoveTo(*page, {60, 50});
    EXPECT_FALSE(JumpsBackFrom(session(), *page, moved_to)) << session().ClientRect(*page);
  }

  TableOnDesktop desktop;
};

TEST_P(Placement, TheTableStandsCentredOnTheScreenByItsOuterFrame) {
  EXPECT_TRUE(WaitUntilCentred(desktop.table)) << Outer(desktop.table);
}

TEST_P(Placement, TheVersionPageOpensCentredByItsOuterFrameEveryTime) {
  ASSERT_TRUE(WaitUntilCentred(desktop.table)) << Outer(desktop.table);
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    const std::optional<XWindowId> page = desktop.OpenPage(kVersionTitle, XK_v);
    ASSERT_TRUE(page);
    const Rect outer = Outer(*page);
    EXPECT_TRUE(Near(outer.TopLeft(), CentredPlace(outer)) || !TellsFrameBeforeShowing())
        << "as it first shows: " << outer;
    EXPECT_TRUE(WaitUntilCentred(*page)) << Outer(*page);
    ClosePage(*page, kVersionTitle, kVersionOk);
  }
}

TEST_P(Placement, TheHelpPageOpensCentredAcrossAndBelowTheTablesOuterTopEveryTime) {
  ASSERT_TRUE(WaitUntilCentred(desktop.table)) << Outer(desktop.table);
  const int table_top = Outer(desktop.table).y;
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    const std::optional<XWindowId> page = desktop.OpenPage(kHelpTitle, XK_p);
    ASSERT_TRUE(page);
    const auto placed = [&] { return StandsBelowTable(*page, table_top); };
    EXPECT_TRUE(placed() || !TellsFrameBeforeShowing()) << "as it first shows: " << Outer(*page);
    EXPECT_TRUE(session().WaitUntil(placed)) << Outer(*page) << " below a table at " << table_top;
    ClosePage(*page, kHelpTitle, kHelpOk);
  }
}

// The table's first move is the one a late placing by the frame would undo.
TEST_P(Placement, TheTablesFirstMoveIsKeptAndTheHelpPageFollowsIt) {
  ASSERT_TRUE(WaitUntilCentred(desktop.table)) << Outer(desktop.table);
  const Point moved_to = MoveTo(desktop.table, {100, 120});
  EXPECT_FALSE(JumpsBackFrom(session(), desktop.table, moved_to))
      << session().ClientRect(desktop.table);
  ASSERT_TRUE(desktop.KeyboardToTable());

  const std::optional<XWindowId> page = desktop.OpenPage(kHelpTitle, XK_p);
  ASSERT_TRUE(page);
  const int table_top = Outer(desktop.table).y;
  EXPECT_TRUE(session().WaitUntil([&] { return StandsBelowTable(*page, table_top); }))
      << Outer(*page) << " below a table at " << table_top;
  EXPECT_EQ(session().ClientRect(desktop.table).TopLeft(), moved_to);
}

TEST_P(Placement, ADraggedHelpPageStaysWhereItIsDragged) {
  ASSERT_TRUE(WaitUntilCentred(desktop.table)) << Outer(desktop.table);
  const int table_top = Outer(desktop.table).y;
  ExpectADraggedPageToStay(kHelpTitle, XK_p,
                           [&](XWindowId page) { return StandsBelowTable(page, table_top); });
}

TEST_P(Placement, ADraggedVersionPageStaysWhereItIsDragged) {
  ExpectADraggedPageToStay(kVersionTitle, XK_v, [&](XWindowId page) {
    return Near(Outer(page).TopLeft(), CentredPlace(Outer(page)));
  });
}

INSTANTIATE_TEST_SUITE_P(OnXvfb, Placement,
                         ::testing::Values(WindowManager::Openbox, WindowManager::Fluxbox,
                                           WindowManager::KWin, WindowManager::Twm,
                                           WindowManager::I3, WindowManager::WindowMaker,
                                           WindowManager::Mutter, WindowManager::Xfwm4,
                                           WindowManager::Absent),
                         [](const auto& param_info) { return NameOf(param_info.param); });

// Moved low, the table takes the help page with it; the page would hang below the screen and is
// moved up just enough to show all of it, by its outer frame: twm's frame is a window with a wide
// X border of its own, which counts.
class PlacementLow : public ::testing::TestWithParam<WindowManager> {};

TEST_P(PlacementLow, AHelpPageThatWouldHangBelowTheScreenIsMovedUpJustEnough) {
  TableOnDesktop desktop(GetParam());
  ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
  const Rect before = desktop.session.ClientRect(desktop.table);
  const Point low{before.x, before.y + 380};
  desktop.session.MoveClient(desktop.table, low);
  ASSERT_TRUE(desktop.session.WaitUntil([&] {
    return desktop.session.ClientRect(desktop.table).TopLeft() == low;
  })) << desktop.session.ClientRect(desktop.table);
  ASSERT_TRUE(desktop.KeyboardToTable());
  const int table_top = desktop.session.OuterRect(desktop.table).y;

  const std::optional<XWindowId> page = desktop.OpenPage(kHelpTitle, XK_p);
  ASSERT_TRUE(page);
  const int screen_height = desktop.session.Screen().height;
  ASSERT_GT(table_top + kBelowTableTop + desktop.session.OuterRect(*page).height, screen_height)
      << "the page would fit";
  EXPECT_TRUE(desktop.session.WaitUntil([&] {
    return desktop.session.OuterRect(*page).Bottom() == screen_height;
  })) << desktop.session.OuterRect(*page);
  const Rect outer = desktop.session.OuterRect(*page);
  EXPECT_EQ(outer.x, CentredPlace(desktop.session.Screen(), outer).x) << outer;
}

INSTANTIATE_TEST_SUITE_P(OnXvfb, PlacementLow,
                         ::testing::Values(WindowManager::Openbox, WindowManager::Twm),
                         [](const auto& param_info) { return NameOf(param_info.param); });

// At two device pixels to the logical one, the window manager's frame is counted in device
// pixels and the table's layout in logical ones; the two must meet. Within one logical pixel,
// which is what the halving can leave over.
TEST(PlacementAtRatioTwo, TheTableAndTheHelpPageStandByTheirOuterFramesUnderOpenbox) {
  TableOnDesktop desktop(WindowManager::Openbox, {{}, {{"QT_SCALE_FACTOR", "2"}}});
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

// A window manager of the test's own tells the frames, late, absurdly or slowly, and moves
// nothing itself.
class ToldFrames : public ::testing::Test {
 protected:
  void Start(FrameTeller::Request request, FrameExtents answer = {}, VortaneRun run = {}) {
    desktop.emplace(WindowManager::Absent, std::move(run), ScreenSize{}, [&](XSession& session) {
      teller.emplace(session, request);
      teller->AnswerRequestsWith(answer);
    });
    ASSERT_NE(desktop->table, 0u) << desktop->vortane.StandardError();
  }

  XSession& session() { return desktop->session; }

  // Where a window's client area stands when its outer frame, this frame, is centred.
  Point CentredClient(XWindowId window, FrameExtents frame) {
    const Rect client = session().ClientRect(window);
    const Point outer = CentredPlace(
        session().Screen(),
        {0, 0, client.width + frame.left + frame.right, client.height + frame.top + frame.bottom});
    return {outer.x + frame.left, outer.y + frame.top};
  }

  bool WaitUntilCentred(XWindowId window, FrameExtents frame) {
    return session().WaitUntil(
        [&] { return Near(session().ClientRect(window).TopLeft(), CentredClient(window, frame)); });
  }

  std::optional<TableOnDesktop> desktop;
  // Goes before the session it listens to.
  std::optional<FrameTeller> teller;
};

constexpr FrameExtents kSaneFrame{4, 4, 24, 4};

TEST_F(ToldFrames, AFrameLargerThanAnyIsIgnoredAndASaneOneAfterItPlacesTheTable) {
  for (const FrameExtents absurd : {FrameExtents{100000, 0, 0, 0}, FrameExtents{0, 0, 100000, 0},
                                    FrameExtents{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff}}) {
    SCOPED_TRACE(::testing::Message() << absurd.left << "," << absurd.right << "," << absurd.top
                                      << "," << absurd.bottom);
    teller.reset();
    desktop.reset();
    Start(FrameTeller::Request::NotOffered);
    ASSERT_TRUE(WaitUntilCentred(desktop->table, {})) << session().ClientRect(desktop->table);
    const Point before = session().ClientRect(desktop->table).TopLeft();
    teller->Tell(desktop->table, absurd);
    EXPECT_FALSE(JumpsBackFrom(session(), desktop->table, before))
        << session().ClientRect(desktop->table);
    teller->Tell(desktop->table, kSaneFrame);
    EXPECT_TRUE(WaitUntilCentred(desktop->table, kSaneFrame))
        << session().ClientRect(desktop->table);
    EXPECT_TRUE(desktop->vortane.Process().Running()) << desktop->vortane.StandardError();
  }
}

// A frame is believed up to half the screen across and half of it down, each against its own
// side of the screen: the 1280 x 1024 screen believes 640 pixels of frame across but not 641,
// and 512 down but not 513, nor 600 down although 600 would pass across.
TEST_F(ToldFrames, AFrameIsBelievedUpToHalfTheScreenEachWay) {
  struct Case {
    FrameExtents frame;
    bool believed;
  };
  const ScreenSize screen;
  const int across = screen.width / 2;
  const int down = screen.height / 2;
  // Each frame lies on one side, so that believed it moves the table.
  const std::vector<Case> kCases = {
      {{across, 0, 0, 0}, true},    {{across + 1, 0, 0, 0}, false}, {{0, 0, down, 0}, true},
      {{0, 0, down + 1, 0}, false}, {{0, 600, 0, 0}, true},         {{0, 0, 0, 600}, false},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(::testing::Message() << each.frame.left << "," << each.frame.right << ","
                                      << each.frame.top << "," << each.frame.bottom);
    teller.reset();
    desktop.reset();
    Start(FrameTeller::Request::NotOffered);
    ASSERT_TRUE(WaitUntilCentred(desktop->table, {})) << session().ClientRect(desktop->table);
    const Point before = session().ClientRect(desktop->table).TopLeft();
    teller->Tell(desktop->table, each.frame);
    if (each.believed) {
      EXPECT_TRUE(WaitUntilCentred(desktop->table, each.frame))
          << session().ClientRect(desktop->table);
    } else {
      EXPECT_FALSE(JumpsBackFrom(session(), desktop->table, before))
          << session().ClientRect(desktop->table);
    }
  }
}

// A frame told only once the table shows places it by its outer frame at every device ratio:
// the frame comes in the screen's pixels, the toolkit's places in its own.
TEST_F(ToldFrames, AFrameToldAfterTheTableShowsPlacesItAtEveryRatio) {
  for (const char* ratio : {"1", "1.5", "2"}) {
    SCOPED_TRACE(ratio);
    teller.reset();
    desktop.reset();
    Start(FrameTeller::Request::NotOffered, {}, {{}, {{"QT_SCALE_FACTOR", ratio}}});
    ASSERT_TRUE(WaitUntilCentred(desktop->table, {})) << session().ClientRect(desktop->table);
    teller->Tell(desktop->table, kSaneFrame);
    EXPECT_TRUE(WaitUntilCentred(desktop->table, kSaneFrame))
        << session().ClientRect(desktop->table);
  }
}

TEST_F(ToldFrames, ATableDraggedBeforeItsFrameIsToldStaysWhereItIsDragged) {
  Start(FrameTeller::Request::NotOffered);
  const Point moved_to{100, 120};
  session().MoveClient(desktop->table, moved_to);
  ASSERT_TRUE(session().WaitUntil(
      [&] { return session().ClientRect(desktop->table).TopLeft() == moved_to; }));
  teller->Tell(desktop->table, kSaneFrame);
  EXPECT_FALSE(JumpsBackFrom(session(), desktop->table, moved_to))
      << session().ClientRect(desktop->table);
}

// Told its frame before it shows, the table shows at its place at once, never first where a
// table without a frame would stand.
TEST_F(ToldFrames, ATableWhoseFrameIsAnsweredBeforeItShowsShowsAtItsPlaceAtOnce) {
  Start(FrameTeller::Request::Offered, kSaneFrame);
  const std::optional<Point> shown = teller->FirstShownAt(desktop->table);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(Near(*shown, CentredClient(desktop->table, kSaneFrame))) << *shown;
}

// A window manager that has answered once is given longer to answer again: a page whose answer
// comes later than the first wait, but well within the longer one, shows at its place by its own
// frame at once.
TEST_F(ToldFrames, APageWaitsLongerForItsFrameOnceTheTablesHasBeenAnswered) {
  Start(FrameTeller::Request::Offered, kSaneFrame);
  ASSERT_TRUE(WaitUntilCentred(desktop->table, kSaneFrame)) << session().ClientRect(desktop->table);
  const FrameExtents page_frame{10, 10, 40, 10};
  teller->AnswerRequestsWith(page_frame, std::chrono::milliseconds(100));
  ASSERT_TRUE(desktop->KeyboardToTable());
  const std::optional<XWindowId> page = desktop->OpenPage(kVersionTitle, XK_v);
  ASSERT_TRUE(page);
  const std::optional<Point> shown = teller->FirstShownAt(*page);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(Near(*shown, CentredClient(*page, page_frame))) << *shown;
}

}  // namespace
}  // namespace vortane::testing
