#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <vector>

#include "tests/ui/focus_look.h"
#include "tests/ui/table_fixture.h"

namespace vortane::testing {
namespace {

// The table on screen and active, so that keys go where the focus is.
class KeyboardTable : public TableTest {
 protected:
  KeyboardTable() {
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QWidget* Focus() const { return QApplication::focusWidget(); }
};

TEST_F(KeyboardTable, StartsWithTheFocusOnDraw) { EXPECT_EQ(Focus(), &Button("DRAW")); }

// Enter and Space act on DRAW from the start, so the player must be able to see where they go.
TEST_F(KeyboardTable, ShowsAFocusFrameOnDrawFromTheStartJustAsTabShowsIt) {
  const QImage at_start = Look(Button("DRAW"));
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), &Button("betup"));
  EXPECT_TRUE(FocusFrameAllRound(at_start, Look(Button("DRAW"))));
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), &Button("DRAW"));
  EXPECT_EQ(Look(Button("DRAW")), at_start);
}

TEST_F(KeyboardTable, ShowsTheFocusFrameOnDrawAgainAfterARoundPlayedByMouse) {
  ScriptPicks({0, 13, 4, 34, 51, 17, 30, 7, 9, 11});
  for (int click = 0; click < 3; ++click) Click("DRAW");
  ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
  ASSERT_EQ(Focus(), &Button("DRAW"));
  const QImage focused = Look(Button("DRAW"));
  Button("betup").setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(FocusFrameAllRound(focused, Look(Button("DRAW"))));
}

TEST_F(KeyboardTable, EnterAndSpacePressTheFocusedDrawButton) {
  struct KeyCase {
    Qt::Key key;
    const char* name;
  };
  for (const KeyCase& c : {KeyCase{Qt::Key_Space, "Space"}, KeyCase{Qt::Key_Return, "Return"},
                           KeyCase{Qt::Key_Enter, "Enter"}}) {
    SCOPED_TRACE(c.name);
    ScriptPicks({0, 13, 4, 34, 51});
    ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
    Press(c.key);
    EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseHolding);
    Find<QAction>("MENU_NEW").trigger();
  }
}

TEST_F(KeyboardTable, EnterAndSpacePressOnlyTheFocusedButton) {
  Button("betup").setFocus();
  Press(Qt::Key_Return);
  Press(Qt::Key_Enter);
  Press(Qt::Key_Space);
  EXPECT_EQ(session().BetAmount, 4);
  // DRAW is no default button: the deal has not begun.
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
}

TEST_F(KeyboardTable, TabGoesRoundTheEnabledButtonsOnly) {
  EXPECT_FALSE(Button("BETDOWN").isEnabled());
  const std::vector<QWidget*> without_bet_down = {&Button("betup"), &Button("DRAW"),
                                                  &Button("betup")};
  for (QWidget* next : without_bet_down) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), next);
  }
  Click("betup");
  Button("DRAW").setFocus();
  const std::vector<QWidget*> all_three = {&Button("betup"), &Button("BETDOWN"), &Button("DRAW")};
  for (QWidget* next : all_three) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), next);
  }
}

}  // namespace
}  // namespace vortane::testing
