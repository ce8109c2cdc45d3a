#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/servers/accessible_desktop.h"

namespace vortane::testing {
namespace {

// A player with Orca who goes through the menus from the keyboard; the voice writes at once.
class MenusHeard : public HeardByOrca {
 protected:
  void SetUp() override { StartOrcaAndTableOnDraw(VoicePace::Instant, kOrcaStart); }
};

// One Escape out of a menu and Orca says DRAW again, which the next Space presses.
TEST_F(MenusHeard, AltOEscapeAndSpaceDeals) {
  const std::size_t mark = orca->Spoken().size();
  ASSERT_TRUE(OpenMenu(XK_o));
  ASSERT_TRUE(HeardSince(mark, std::regex("sound off"))) << SaidSince(mark);
  EXPECT_TRUE(Hears(XK_Escape, std::regex("DRAW" + kButton))) << SaidSince(mark);
  EXPECT_TRUE(Hears(XK_space, std::regex(kCard + "(, " + kCard + "){4}"))) << SaidSince(mark);
}

// Alt alone gives the menu bar the keyboard, and Orca says its first menu; Right goes along the
// bar to the next menu, not to a button of the table; Down opens it at its first item; Escape
// gives the keyboard back to DRAW.
TEST_F(MenusHeard, AltAloneThenRightAndDownGoAlongTheMenuBar) {
  const std::size_t mark = orca->Spoken().size();
  ASSERT_TRUE(Hears(XK_Alt_L, std::regex("game"))) << SaidSince(mark);
  EXPECT_TRUE(Hears(XK_Right, std::regex("options"))) << SaidSince(mark);
  EXPECT_FALSE(std::regex_search(SaidSince(mark), std::regex("BET"))) << SaidSince(mark);
  EXPECT_TRUE(Hears(XK_Down, std::regex("sound off"))) << SaidSince(mark);
  EXPECT_TRUE(Hears(XK_Escape, std::regex("DRAW" + kButton))) << SaidSince(mark);
}

// Every item of the menus is said in words as its menu opens, never as its caption with its
// underscore and brackets.
TEST_F(MenusHeard, ReadsEveryItemOfTheMenusAsWords) {
  struct Menu {
    unsigned long letter;
    const char* first;
    const char* second;
  };
  for (const Menu& menu : {Menu{XK_g, "new game", "end"}, Menu{XK_o, "sound off", "count off"},
                           Menu{XK_h, "poker help", "version"}}) {
    SCOPED_TRACE(menu.first);
    const std::size_t mark = orca->Spoken().size();
    ASSERT_TRUE(OpenMenu(menu.letter));
    EXPECT_TRUE(HeardSince(mark, std::regex(menu.first))) << SaidSince(mark);
    EXPECT_TRUE(Hears(XK_Down, std::regex(menu.second))) << SaidSince(mark);
    EXPECT_TRUE(Hears(XK_Escape, std::regex("DRAW" + kButton))) << SaidSince(mark);
    EXPECT_FALSE(std::regex_search(SaidSince(mark), std::regex("[_()]"))) << SaidSince(mark);
  }
}

}  // namespace
}  // namespace vortane::testing
