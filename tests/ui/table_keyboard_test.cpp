#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWindow>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/table/focus_look.h"
#include "tests/support/table/table_fixture.h"
#include "tests/support/table/while_open.h"
#include "ui/help_dialog.h"
#include "ui/layout.h"

namespace vortane::testing {
namespace {

using Holds = std::array<std::int16_t, kTableSlots>;

// The hold keys of the cards from left to right.
constexpr std::array<Qt::Key, kTableSlots> kHoldKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,
                                                     Qt::Key_5};

// The same digits on the top row and on the keypad.
struct KeyRow {
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
constexpr std::array<KeyRow, 2> kKeyRows{
    {{Qt::NoModifier, "top row"}, {Qt::KeypadModifier, "keypad"}}};

// The table on screen and active, so that keys go where the focus is.
class KeyboardTable : public TableTest {
 protected:
  KeyboardTable() {
    window.show();
    EXPECT_TRUE(Activate());
  }

  // As the window system delivers a key: to the focused control, or to the window itself.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus() != nullptr ? Focus() : &window, key, modifiers);
  }
  void PressEveryHoldKey(Qt::KeyboardModifiers modifiers) {
    for (Qt::Key key : kHoldKeys) Press(key, modifiers);
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }

  // The deal from DRAW with the focus, as the table starts: two aces, a five, a nine, a king.
  void DealFromTheKeyboard() {
    ScriptPicks({0, 13, 4, 34, 51});
    Press(Qt::Key_Space);
    ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseHolding);
  }
  // Opens a menu by its access letter and presses a key in it, as a player without a mouse does.
  void ChooseFromMenu(Qt::Key menu_letter, const std::vector<Qt::Key>& keys) {
    Press(menu_letter, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (Qt::Key key : keys) QTest::keyClick(menu, key);
  }
  void ChooseNewGame() { ChooseFromMenu(Qt::Key_G, {Qt::Key_N}); }
  void ExpectHolds(const Holds& holds) {
    EXPECT_EQ(session().HoldFlag, holds);
    for (int slot = 0; slot < kTableSlots; ++slot) {
      EXPECT_EQ(HoldShown(slot), holds[slot] == 1) << "marker " << slot;
    }
  }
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

// The frame is seen at a glance: two pixels deep at least, and 3:1 against the button's face and
// the cloth, on every button that takes the focus.
TEST_F(KeyboardTable, ShowsAFocusFrameOfTwoPixelsThatStandsOutFromTheButtonAndTheCloth) {
  Click("betup");
  for (const char* name : {"DRAW", "betup", "BETDOWN"}) {
    SCOPED_TRACE(name);
    Button(name).setFocus(Qt::TabFocusReason);
    EXPECT_GE(FrameDepth(Look(Button(name)), QColor(layout::kTableGreen)), 2);
  }
  // A desktop's dark theme gives the buttons a dark face, on which the frame is light.
  QPalette dark = Button("DRAW").palette();
  dark.setColor(QPalette::Button, QColor(48, 48, 48));
  Button("DRAW").setPalette(dark);
  Button("DRAW").setFocus(Qt::TabFocusReason);
  EXPECT_GE(FrameDepth(Look(Button("DRAW")), QColor(layout::kTableGreen)), 2) << "on a dark face";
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

TEST_F(KeyboardTable, PlaysAWholeRoundWithAHoldWithoutTheMouse) {
  DealFromTheKeyboard();
  Press(Qt::Key_1);
  Press(Qt::Key_3);
  ExpectHolds({1, 0, 1, 0, 0});
  Press(Qt::Key_3);
  ExpectHolds({1, 0, 0, 0, 0});
  EXPECT_EQ(Focus(), &Button("DRAW"));

  ScriptPicks({17, 30, 7, 40});
  Press(Qt::Key_Return);
  ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseCollecting);
  // Only the held ace stays; the card released again is drawn anew.
  EXPECT_EQ(session().HandSlot[0], 0);
  EXPECT_EQ(session().HandSlot[1], 17);
  EXPECT_EQ(session().HandSlot[2], 30);
  // A pair of fives pays nothing: the next round is set up at once.
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
  EXPECT_EQ(session().CreditBalance, 48);
  EXPECT_FALSE(HoldShown(0));
  EXPECT_EQ(Focus(), &Button("DRAW"));
}

TEST_F(KeyboardTable, HoldKeysToggleTheirCardWhereverTheFocusIsAndLeaveItThere) {
  struct FocusCase {
    bool on_draw;
    const char* name;
  };
  for (const FocusCase& focus : {FocusCase{true, "on DRAW"}, FocusCase{false, "nowhere"}}) {
    for (const KeyRow& row : kKeyRows) {
      SCOPED_TRACE(std::string(focus.name) + ", " + row.name);
      Button("DRAW").setFocus();
      DealFromTheKeyboard();
      if (!focus.on_draw) Button("DRAW").clearFocus();
      QWidget* const before = Focus();
      PressEveryHoldKey(row.modifiers);
      ExpectHolds({1, 1, 1, 1, 1});
      PressEveryHoldKey(row.modifiers);
      ExpectHolds({0, 0, 0, 0, 0});
      EXPECT_EQ(Focus(), before);
      Find<QAction>("MENU_NEW").trigger();
    }
  }
}

TEST_F(KeyboardTable, HoldKeysDoNothingBeforeTheDealNorAfterTheDraw) {
  Button("betup").setFocus();
  for (const KeyRow& row : kKeyRows) PressEveryHoldKey(row.modifiers);
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
  EXPECT_EQ(session().BetAmount, 1);
  ExpectHolds({0, 0, 0, 0, 0});
  EXPECT_EQ(Focus(), &Button("betup"));

  Button("DRAW").setFocus();
  DealFromTheKeyboard();
  Press(Qt::Key_2);
  ScriptPicks({17, 30, 7, 40});
  Press(Qt::Key_Return);
  ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseCollecting);
  for (const KeyRow& row : kKeyRows) PressEveryHoldKey(row.modifiers);
  ExpectHolds({0, 1, 0, 0, 0});
}

// A key held down repeats; like a mouse button held down, it toggles its card once.
TEST_F(KeyboardTable, AHoldKeyHeldDownTogglesItsCardOnce) {
  DealFromTheKeyboard();
  QTest::keyPress(Focus(), Qt::Key_4);
  for (int repeat = 0; repeat < 3; ++repeat) {
    QTest::simulateEvent(Focus(), false, Qt::Key_4, Qt::NoModifier, "4", true);
    QTest::simulateEvent(Focus(), true, Qt::Key_4, Qt::NoModifier, "4", true);
  }
  QTest::keyRelease(Focus(), Qt::Key_4);
  ExpectHolds({0, 0, 0, 1, 0});
}

// Holds back every key the window system delivers and hands it on later, in order, as Qt does
// while a screen reader listens, until the screen reader has heard the key.
class KeysHeldForAScreenReader final : public QObject {
 public:
  KeysHeldForAScreenReader() { qApp->installEventFilter(this); }
  ~KeysHeldForAScreenReader() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* target, QEvent* event) override {
    if (!event->spontaneous() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
      return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    QCoreApplication::postEvent(target, new QKeyEvent(key->type(), key->key(), key->modifiers(),
                                                      key->text(), key->isAutoRepeat()));
    return true;
  }
};

// A hold key pressed right after the Space that deals comes after the deal, however long the
// screen reader takes to hear the Space.
TEST_F(KeyboardTable, AHoldKeyRightAfterTheDealingSpaceHoldsItsCardWhileAScreenReaderListens) {
  ScriptPicks({0, 13, 4, 34, 51});
  {
    KeysHeldForAScreenReader screen_reader;
    Press(Qt::Key_Space);
    Press(Qt::Key_1);
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseHolding);
  ExpectHolds({1, 0, 0, 0, 0});
}

// The menus keep their access letters; a digit goes to an open menu, not to the cards.
TEST_F(KeyboardTable, AltStillOpensTheMenusAndAnOpenMenuTakesTheDigits) {
  DealFromTheKeyboard();
  Press(Qt::Key_G, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "GAME(&G)");
  QTest::keyClick(menu, Qt::Key_1);
  ExpectHolds({0, 0, 0, 0, 0});
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// While a screen reader listens, Qt hands each key on to the window only once the screen reader
// has heard it; the H of Alt+H opens HELP at once, and its Alt comes after. That Alt leaves HELP
// open for the next letter, while an Alt pressed in the open menu still closes it.
TEST_F(KeyboardTable, TheAltOfAnAccessKeyHandedOnLateLeavesItsMenuOpen) {
  Press(Qt::Key_H, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QCoreApplication::postEvent(window.windowHandle(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  QTest::keyClick(menu, Qt::Key_Alt);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Keys as the window system hands them to the table's window, Alt alone among them; and what the
// menu bar shows of them: the lit title, and how far each title stands out.
class MenuBarKeys : public KeyboardTable {
 protected:
  // Holds back every key the window system delivers, as Qt does while a screen reader listens,
  // and hands them on once the screen reader has heard them, here after the key is let go.
  class ScreenReader final : public QObject {
   public:
    ScreenReader() { qApp->installEventFilter(this); }
    ~ScreenReader() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* event) override {
      if (!event->spontaneous() ||
          (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
      }
      const auto* key = static_cast<const QKeyEvent*>(event);
      held_.emplace_back(target, new QKeyEvent(key->type(), key->key(), key->modifiers(),
                                               key->text(), key->isAutoRepeat()));
      return true;
    }
    void HandOn() {
      for (const auto& [target, key] : held_) QCoreApplication::postEvent(target, key);
      held_.clear();
      QCoreApplication::processEvents();
    }

   private:
    std::vector<std::pair<QObject*, QKeyEvent*>> held_;
  };

  void PressOnTheWindow(Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
    QCoreApplication::processEvents();
    if (screen_reader) screen_reader->HandOn();
  }
  std::optional<ScreenReader> screen_reader;
  std::string LitTitle() const {
    const QAction* lit = window.menuBar()->activeAction();
    return lit == nullptr ? "none" : lit->text().toStdString();
  }
  // The share of the title's pixels that stand out 3:1 from the bar beside the titles: a lit
  // title is filled, a plain one shows only the strokes of its letters.
  double LitShareOf(int title) {
    QMenuBar& bar = *window.menuBar();
    const QImage look = Look(bar);
    const qreal ratio = look.devicePixelRatio();
    const QColor ground = look.pixelColor(look.width() - 2, look.height() / 2);
    const QRect box = bar.actionGeometry(bar.actions().at(title));
    int standing_out = 0;
    int all = 0;
    for (int y = static_cast<int>(box.top() * ratio); y < (box.bottom() + 1) * ratio; ++y) {
      for (int x = static_cast<int>(box.left() * ratio); x < (box.right() + 1) * ratio; ++x) {
        ++all;
        if (Contrast(look.pixelColor(x, y), ground) >= 3.0) ++standing_out;
      }
    }
    return static_cast<double>(standing_out) / all;
  }
};

// Alt alone gives the menu bar the keyboard with GAME lit; Right and Left go along the titles,
// each lit as it is reached; Down or Return opens the lit one; Escape gives the keyboard back
// where it was. The same while a screen reader listens and Qt hands each key on late, the Alt
// included, which the menu bar took as it was pressed.
TEST_F(MenuBarKeys, AltAloneThenTheArrowsGoAlongTheMenuBar) {
  struct Way {
    const char* name;
    bool screen_reader;
    Qt::Key open;
  };
  for (const Way& way : {Way{"by eye", false, Qt::Key_Down}, Way{"by eye", false, Qt::Key_Return},
                         Way{"by ear", true, Qt::Key_Down}, Way{"by ear", true, Qt::Key_Return}}) {
    SCOPED_TRACE(std::string(way.name) + (way.open == Qt::Key_Down ? ", Down" : ", Return"));
    if (way.screen_reader) screen_reader.emplace();
    Button("betup").setFocus(Qt::TabFocusReason);
    PressOnTheWindow(Qt::Key_Alt);
    EXPECT_EQ(Focus(), window.menuBar());
    EXPECT_EQ(LitTitle(), "GAME(&G)");
    PressOnTheWindow(Qt::Key_Right);
    EXPECT_EQ(LitTitle(), "OPT(&O)");
    PressOnTheWindow(Qt::Key_Right);
    PressOnTheWindow(Qt::Key_Left);
    EXPECT_EQ(LitTitle(), "OPT(&O)");
    PressOnTheWindow(way.open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "OPT(&O)");
    PressOnTheWindow(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(LitTitle(), "none");
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->objectName().toStdString(), "betup");
  }
}

// Escape on the bar, before any menu is open, gives the keyboard back too, and so does Alt again.
TEST_F(MenuBarKeys, EscapeOrAltAgainLeavesTheMenuBar) {
  for (const bool screen_reader_listens : {false, true}) {
    SCOPED_TRACE(screen_reader_listens ? "by ear" : "by eye");
    if (screen_reader_listens) screen_reader.emplace();
    PressOnTheWindow(Qt::Key_Alt);
    ASSERT_EQ(Focus(), window.menuBar());
    PressOnTheWindow(Qt::Key_Escape);
    EXPECT_EQ(Focus(), &Button("DRAW"));
    PressOnTheWindow(Qt::Key_Alt);
    ASSERT_EQ(Focus(), window.menuBar());
    PressOnTheWindow(Qt::Key_Alt);
    EXPECT_EQ(Focus(), &Button("DRAW"));
    EXPECT_EQ(LitTitle(), "none");
  }
}

// The title reached with Alt and the arrows is lit, filled so that it stands out 3:1 from the
// bar, as it is while its menu is open; the others are not.
TEST_F(MenuBarKeys, LightsTheTitleTheKeysHaveReached) {
  constexpr double kFilled = 0.5;
  EXPECT_LT(LitShareOf(0), kFilled) << "GAME is lit before Alt";
  PressOnTheWindow(Qt::Key_Alt);
  EXPECT_GT(LitShareOf(0), kFilled) << "GAME is not lit after Alt";
  EXPECT_LT(LitShareOf(1), kFilled);
  PressOnTheWindow(Qt::Key_Right);
  EXPECT_LT(LitShareOf(0), kFilled);
  EXPECT_GT(LitShareOf(1), kFilled) << "OPT is not lit after Right";
  EXPECT_LT(LitShareOf(2), kFilled);
  PressOnTheWindow(Qt::Key_Down);
  EXPECT_GT(LitShareOf(1), kFilled) << "OPT is not lit while open";
  PressOnTheWindow(Qt::Key_Escape);
  EXPECT_LT(LitShareOf(1), kFilled) << "OPT is still lit after Escape";
}

// The facts the game was asked for, in order.
class FactsAsked final : public GameListener {
 public:
  void FactAsked(Fact fact, const GameSession& /*table*/) override { asked.push_back(fact); }
  std::vector<Fact> asked;
};

constexpr std::array<std::pair<Qt::Key, Fact>, 6> kFactKeys{{
    {Qt::Key_C, Fact::CreditAndBet},
    {Qt::Key_H, Fact::CardsAndHolds},
    {Qt::Key_P, Fact::Paytable},
    {Qt::Key_R, Fact::LastMessage},
    {Qt::Key_A, Fact::BestHold},
    {Qt::Key_T, Fact::SessionSoFar},
}};

// C, H, P, R, A and T ask for their fact wherever the focus is, in every phase, and change nothing.
TEST_F(KeyboardTable, FactKeysAskForTheirFactWhereverTheFocusIsAndLeaveTheTableAsItWas) {
  FactsAsked facts;
  game.events().Listen(facts);
  const auto ask_every_fact = [&](const char* where) {
    SCOPED_TRACE(where);
    facts.asked.clear();
    QWidget* const before = Focus();
    const GameSession table = session();
    for (const auto& [key, fact] : kFactKeys) Press(key);
    std::vector<Fact> expected;
    for (const auto& [key, fact] : kFactKeys) expected.push_back(fact);
    EXPECT_EQ(facts.asked, expected);
    EXPECT_EQ(Focus(), before);
    EXPECT_EQ(session().BetAmount, table.BetAmount);
    EXPECT_EQ(session().RoundPhase, table.RoundPhase);
    EXPECT_EQ(session().HoldFlag, table.HoldFlag);
  };
  ask_every_fact("on DRAW before the deal");
  Button("betup").setFocus();
  ask_every_fact("on BET UP");
  Button("DRAW").setFocus();
  DealFromTheKeyboard();
  Button("DRAW").clearFocus();
  ask_every_fact("nowhere, holding");
  game.events().Forget(facts);
}

// An open menu takes the letters as its own: they ask nothing of the table.
TEST_F(KeyboardTable, AnOpenMenuTakesTheFactKeys) {
  FactsAsked facts;
  game.events().Listen(facts);
  Press(Qt::Key_O, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  for (const auto& [key, fact] : kFactKeys) QTest::keyClick(menu, key);
  EXPECT_TRUE(facts.asked.empty());
  QTest::keyClick(menu, Qt::Key_Escape);
  game.events().Forget(facts);
}

struct MenuCommandCase {
  const char* focused;
  const char* command;
  Qt::Key menu_letter;
  std::vector<Qt::Key> keys;
};

// A menu command leaves the keyboard where the player left it, never on the menu bar.
TEST_F(KeyboardTable, AMenuCommandLeavesTheKeyboardWhereItWas) {
  const std::array<MenuCommandCase, 4> cases{{
      {"betup", "NEW_GAME", Qt::Key_G, {Qt::Key_N}},
      {"DRAW", "NEW_GAME", Qt::Key_G, {Qt::Key_N}},
      {"betup", "Sound_OFF", Qt::Key_O, {Qt::Key_Return}},
      {"DRAW", "Count_OFF", Qt::Key_O, {Qt::Key_Down, Qt::Key_Return}},
  }};
  for (const MenuCommandCase& menu_command : cases) {
    SCOPED_TRACE(std::string(menu_command.command) + " from " + menu_command.focused);
    Button(menu_command.focused).setFocus(Qt::TabFocusReason);
    ChooseFromMenu(menu_command.menu_letter, menu_command.keys);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->objectName().toStdString(), menu_command.focused);
  }
}

// One Escape closes a menu and gives the keyboard back where it was, as a command does, with the
// focus frame shown: the next Space presses that button and does not open the menu again.
TEST_F(KeyboardTable, OneEscapeOutOfAMenuGivesTheKeyboardBackWhereItWas) {
  for (const char* focused : {"DRAW", "betup"}) {
    for (const Qt::Key menu_letter : {Qt::Key_G, Qt::Key_O, Qt::Key_H}) {
      SCOPED_TRACE(std::string(focused) + ", Alt+" +
                   QKeySequence(menu_letter).toString().toStdString());
      Button(focused).setFocus(Qt::TabFocusReason);
      const QImage before = Look(Button(focused));
      ChooseFromMenu(menu_letter, {Qt::Key_Escape});
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
      ASSERT_NE(Focus(), nullptr);
      EXPECT_EQ(Focus()->objectName().toStdString(), focused);
      EXPECT_TRUE(Look(Button(focused)) == before) << "the focus frame is not shown";
    }
  }
  ChooseFromMenu(Qt::Key_O, {Qt::Key_Escape});
  Press(Qt::Key_Space);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(session().BetAmount, 2);
  Button("DRAW").setFocus(Qt::TabFocusReason);
  ChooseFromMenu(Qt::Key_O, {Qt::Key_Escape});
  DealFromTheKeyboard();
}

TEST_F(KeyboardTable, NewGameFromBetDownLeavesTheKeyboardOnDraw) {
  Click("betup");
  Button("BETDOWN").setFocus(Qt::TabFocusReason);
  ChooseNewGame();
  ASSERT_FALSE(Button("BETDOWN").isEnabled());
  EXPECT_EQ(Focus(), &Button("DRAW"));
  DealFromTheKeyboard();
}

TEST_F(KeyboardTable, APageClosedLeavesTheKeyboardWhereItWas) {
  for (const Qt::Key page : {Qt::Key_P, Qt::Key_V}) {
    SCOPED_TRACE(page == Qt::Key_P ? "help" : "version");
    Button("betup").setFocus(Qt::TabFocusReason);
    WhileOpen([&] { ChooseFromMenu(Qt::Key_H, {page}); }, [](QDialog&) {});
    // The window system gives the table back its activation a moment after the page has gone.
    ASSERT_TRUE(Activate());
    EXPECT_EQ(Focus(), &Button("betup"));
  }
}

// F1 opens the help page wherever the focus is on the table, a locked one included, and the
// keyboard comes back where it was once the page is closed.
TEST_F(KeyboardTable, F1OpensTheHelpPageWhereverTheFocusIs) {
  const auto help_from_f1 = [&](QWidget* focused) {
    bool help_seen = false;
    WhileOpen([&] { Press(Qt::Key_F1); },
              [&](QDialog& page) { help_seen = dynamic_cast<HelpDialog*>(&page) != nullptr; });
    EXPECT_TRUE(help_seen);
    ASSERT_TRUE(Activate());
    EXPECT_EQ(Focus(), focused);
  };
  help_from_f1(&Button("DRAW"));
  Button("betup").setFocus(Qt::TabFocusReason);
  help_from_f1(&Button("betup"));
  LoseEveryCredit();
  help_from_f1(window.centralWidget());
}

// Nothing plays on a locked table, but the table keeps the keyboard, and the keys that would
// play say why nothing happens; NEW_GAME gives DRAW the keyboard again.
TEST_F(KeyboardTable, ALockedTableKeepsTheKeyboardAndSaysWhyItDoesNotPlay) {
  std::vector<std::string> said;
  window.SpeakThrough([&](const QString& message) { said.push_back(message.toStdString()); });
  LoseEveryCredit();
  EXPECT_EQ(Focus(), window.centralWidget());
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    said.clear();
    Press(key);
    ASSERT_EQ(said.size(), 1u) << QKeySequence(key).toString().toStdString();
    EXPECT_NE(said[0].find("locked"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("NEW_GAME"), std::string::npos) << said[0];
  }
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), window.centralWidget());

  ChooseNewGame();
  EXPECT_EQ(Focus(), &Button("DRAW"));
  said.clear();
  DealFromTheKeyboard();
  EXPECT_TRUE(said.empty());
}

}  // namespace
}  // namespace vortane::testing
