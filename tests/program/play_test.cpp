#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/frame_sides.h"
#include "tests/support/servers/file_watch.h"
#include "tests/support/servers/table_on_desktop.h"
#include "ui/layout.h"

namespace vortane::testing {
namespace {

constexpr Rgb kTableGreen{0, 128, 0};
constexpr Rgb kYellow{255, 255, 0};
// "HOLD" in the table's font: four half-width letters of 8 px, one line of 18 px.
constexpr int kHoldWidth = 32;
constexpr int kHoldHeight = 18;

double Share(const Image& image, Rgb colour) {
  return static_cast<double>(image.Count(colour)) / (image.Width() * image.Height());
}

// The real table under openbox, played as a player plays it.
class Playing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
    ASSERT_TRUE(desktop.WaitUntilActive(desktop.table));
    // Painted: the five card places show the back.
    ASSERT_TRUE(session().WaitUntil([&] { return CardsShowingTheBack() == kTableSlots; }));
  }

  XSession& session() { return desktop.session; }

  Rect On(layout::Box box) {
    const Point corner = desktop.OnFelt({Px(box.left), Px(box.top)});
    return {corner.x, corner.y, Px(box.width), Px(box.height)};
  }
  Image Card(int slot) { return session().Grab(On(layout::CardBox(slot))); }
  Image Draw() { return session().Grab(On(layout::kDRAW.box)); }
  // The back is a green card; every face is a white one.
  bool ShowsTheBack(int slot) { return Share(Card(slot), kTableGreen) > 0.5; }
  int CardsShowingTheBack() {
    int backs = 0;
    for (int slot = 0; slot < kTableSlots; ++slot) backs += ShowsTheBack(slot) ? 1 : 0;
    return backs;
  }
  bool HoldShown(int slot) {
    const layout::Place place = layout::HoldPlace(slot);
    const Point corner = desktop.OnFelt({Px(place.left), Px(place.top)});
    return Share(session().Grab({corner.x, corner.y, kHoldWidth, kHoldHeight}), kYellow) > 0.3;
  }
  void Press(layout::Box box, unsigned button = 1) { session().Click(On(box).Centre(), button); }

  // OPT(O), then the second item, Count_OFF, which has no access letter of its own.
  bool ToggleCountOff() { return desktop.ChooseFromMenu(XK_o, {XK_Down, XK_Return}); }

  TableOnDesktop desktop{WindowManager::Openbox};
};

TEST_F(Playing, ARoundByMouseWithAHoldByTheRightButton) {
  // A win is added at once, so that a rare large one does not count up for minutes.
  ASSERT_TRUE(ToggleCountOff());
  ASSERT_TRUE(WaitForFile(desktop.vortane.SettingsFile(), [](const std::string& text) {
    return text.find("COUNT=1") != std::string::npos;
  }));

  Press(layout::kDRAW.box);
  ASSERT_TRUE(session().WaitUntil([&] { return CardsShowingTheBack() == 0; }));
  EXPECT_FALSE(HoldShown(2));

  Press(layout::CardBox(2), 3);
  ASSERT_TRUE(session().WaitUntil([&] { return HoldShown(2); }));
  std::array<Image, kTableSlots> dealt{Card(0), Card(1), Card(2), Card(3), Card(4)};
  for (const int slot : {0, 1, 3, 4}) EXPECT_FALSE(HoldShown(slot)) << slot;

  // The draw replaces every card but the held one, each by a card from the rest of the deck.
  Press(layout::kDRAW.box);
  ASSERT_TRUE(session().WaitUntil([&] {
    for (const int slot : {0, 1, 3, 4}) {
      if (Card(slot) == dealt[slot]) return false;
    }
    return true;
  }));
  EXPECT_TRUE(Card(2) == dealt[2]) << "the held card changed";

  // The third click settles the round and sets up the next: backs again, no hold.
  Press(layout::kDRAW.box);
  ASSERT_TRUE(session().WaitUntil([&] { return CardsShowingTheBack() == kTableSlots; }));
  EXPECT_FALSE(HoldShown(2));
}

TEST_F(Playing, EachOptionIsWrittenToTheSettingsFileTheMomentItIsChosen) {
  const auto has = [](const char* line) {
    return [line](const std::string& text) {
      return text.find("[VORTANE]") != std::string::npos && text.find(line) != std::string::npos;
    };
  };
  ASSERT_TRUE(desktop.ChooseFromMenu(XK_o, {XK_Return}));  // Sound_OFF, the first item
  EXPECT_TRUE(WaitForFile(desktop.vortane.SettingsFile(), has("SOUND=1")));
  ASSERT_TRUE(ToggleCountOff());
  EXPECT_TRUE(WaitForFile(desktop.vortane.SettingsFile(), has("COUNT=1")));
  ASSERT_TRUE(ToggleCountOff());
  EXPECT_TRUE(WaitForFile(desktop.vortane.SettingsFile(), has("COUNT=0")));
  EXPECT_NE(ReadFile(desktop.vortane.SettingsFile()).find("SOUND=1"), std::string::npos);
}

// Enter and Space act on DRAW from the start: its focus frame shows before any Tab, and goes
// with the focus when Tab takes it on to BET UP.
TEST_F(Playing, TheFocusFrameShowsOnDrawFromTheStart) {
  const Image at_start = Draw();
  session().PressKey(XK_Tab);
  Image moved_on = Draw();
  ASSERT_TRUE(session().WaitUntil([&] { return !((moved_on = Draw()) == at_start); }))
      << "DRAW looks the same with the focus and without it";
  // All round the edge, as a frame.
  EXPECT_EQ(
      SidesWithoutAFrame(at_start.Width(), at_start.Height(), 4,
                         [&](int x, int y) { return at_start.At(x, y) != moved_on.At(x, y); }),
      std::vector<std::string>{});
}

struct Ending {
  const char* name;
  void (*end)(TableOnDesktop& desktop);
};

void ChooseEnd(TableOnDesktop& desktop) { desktop.ChooseFromMenu(XK_g, {XK_e}); }
void CloseBox(TableOnDesktop& desktop) { desktop.session.AskToClose(desktop.table); }

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class Ends : public Playing, public ::testing::WithParamInterface<Ending> {};

TEST_P(Ends, TheProgramAtOnceWithCodeZero) {
  GetParam().end(desktop);
  EXPECT_EQ(desktop.vortane.WaitForExit(), 0) << desktop.vortane.StandardError();
}

INSTANTIATE_TEST_SUITE_P(Ways, Ends,
                         ::testing::Values(Ending{"ByEnd", &ChooseEnd},
                                           Ending{"ByTheCloseBox", &CloseBox}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vortane::testing
