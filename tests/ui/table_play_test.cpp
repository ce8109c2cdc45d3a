/*
 * Drives the table window through its widgets and compares what the player would see with the
 * session behind it. Tests of a round queue the cards with ScriptPicks, then use DRAW three times:
 * to deal, to exchange the cards not held, and to collect. Timer1 pays a win out one credit per
 * tick, and the tick after the last credit opens the next round, while tvv runs between rounds.
 * Cards are queued before the click that takes them, because the click uses them at once. The last
 * suite runs the real event loop to check both ways of ending the program.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <array>
#include <functional>
#include <ostream>
#include <string_view>

#include "tests/support/game/banner_texts.h"
#include "tests/support/game/test_hands.h"
#include "tests/support/table/table_colours.h"
#include "tests/support/table/table_fixture.h"
#include "tests/support/table/table_pages.h"
#include "tests/support/table/while_open.h"

namespace vortane::testing {
namespace {

// The table on screen, as the player sees it.
class ShownTable : public TableTest {
 protected:
  // Uses EXPECT because a fatal ASSERT returns from its function with a value, which a constructor
  // cannot do.
  ShownTable() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Checks the picture and the label size separately, so a right picture in a stretched or cropped
  // label still fails.
  void ExpectFaces(const std::array<CardCode, kTableSlots>& codes) {
    for (int slot = 0; slot < kTableSlots; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_TRUE(SameImage(Card(slot).pixmap(), pictures.card(codes[slot])));
      EXPECT_EQ(Card(slot).size(), QSize(71, 96));
    }
  }
  // The markers keep the text HOLD at all times; a card that is not held hides it by drawing green
  // on green, so only the colours tell the two states apart.
  void ExpectMarkers(const std::array<bool, kTableSlots>& held) {
    for (int slot = 0; slot < kTableSlots; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(Marker(slot).text(), QString("HOLD"));
      EXPECT_EQ(BackOf(Marker(slot)), held[slot] ? kYellow : kGreen);
      EXPECT_EQ(TextOf(Marker(slot)), held[slot] ? kRed : kGreen);
    }
  }
  // An empty banner follows the same rule as an idle marker and is expected green on green. The
  // length goes along with the text because a string_view need not end in a null character.
  void ExpectBanner(std::string_view text, QColor back, QColor text_colour) {
    const QLabel& banner = Label("Label11");
    EXPECT_EQ(banner.text(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    EXPECT_EQ(BackOf(banner), back);
    EXPECT_EQ(TextOf(banner), text_colour);
  }
  QString Shown(const QString& label) { return Label(label).text(); }
  // Each press toggles a hold, so this keeps the whole hand only when no card is held yet. The
  // following draw then needs no further scripted picks.
  void PressAll() {
    for (int slot = 0; slot < kTableSlots; ++slot) QTest::mousePress(&Card(slot), Qt::LeftButton);
  }
};

TEST_F(ShownTable, PlaysARoundFromTheDealToTheNextRound) {
  ScriptPicks(CardsOf(kPairOfTwosFirst));
  Click("DRAW");
  ExpectFaces(kPairOfTwosFirst.cards);
  ExpectBanner("ワンペア", kYellow, kRed);
  EXPECT_FALSE(Button("betup").isEnabled());
  EXPECT_FALSE(Button("BETDOWN").isEnabled());
  EXPECT_TRUE(SameImage(Label("vvico").pixmap(), pictures.vv(0)));
  EXPECT_FALSE(Find<QTimer>("tvv").isActive());

  // Any button, with any modifier keys, holds the card.
  QTest::mousePress(&Card(0), Qt::RightButton);
  QTest::mousePress(&Card(1), Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier);
  ExpectMarkers({true, true, false, false, false});

  // Three picks fill slots 2 to 4, since slots 0 and 1 are held. Codes run 13 to a suit, so 1 and
  // 14 share a rank (both 1 modulo 13), as do 17 and 30 (both 4): two pair.
  ScriptPicks({17, 30, 7});
  Click("DRAW");
  ExpectFaces({1, 14, 17, 30, 7});
  ExpectBanner("ツーペア    win = 2", kRed, kYellow);

  // The third click collects. The credit still shows 49, the stake of 50 less the base bet,
  // because the two credits won arrive one per tick.
  Click("DRAW");
  EXPECT_FALSE(Button("DRAW").isEnabled());
  EXPECT_TRUE(Find<QTimer>("Timer1").isActive());
  EXPECT_EQ(Shown("credit"), "49");
  Tick("Timer1");
  EXPECT_EQ(Shown("credit"), "50");
  Tick("Timer1");
  EXPECT_EQ(Shown("credit"), "51");
  // The tick after the last credit sets up the next round and takes its base bet.
  Tick("Timer1");
  EXPECT_EQ(Shown("credit"), "50");
  EXPECT_EQ(Shown("BET"), "1");
  EXPECT_FALSE(Find<QTimer>("Timer1").isActive());
  EXPECT_TRUE(Find<QTimer>("tvv").isActive());
  ExpectMarkers({false, false, false, false, false});
  ExpectBanner("", kGreen, kGreen);
  for (int slot = 0; slot < kTableSlots; ++slot) {
    EXPECT_TRUE(SameImage(Card(slot).pixmap(), pictures.TOPBIT()));
  }
  EXPECT_TRUE(Button("DRAW").isEnabled());
  EXPECT_TRUE(Button("betup").isEnabled());
  // DRAW is disabled during the count, so the focus has to be given back to it when the round
  // opens.
  EXPECT_EQ(window.focusWidget(), &Button("DRAW"));
}

TEST_F(ShownTable, APressAgainOnAHeldCardReleasesIt) {
  // Codes 0 and 13 are both aces, so this deal is a pair; the test looks only at the hold markers.
  ScriptPicks({0, 13, 4, 34, 51});
  Click("DRAW");
  QTest::mousePress(&Card(3), Qt::LeftButton, Qt::AltModifier);
  ExpectMarkers({false, false, false, true, false});
  QTest::mousePress(&Card(3), Qt::RightButton);
  ExpectMarkers({false, false, false, false, false});
}

TEST_F(ShownTable, PressesBesideTheCardsHoldNothing) {
  ScriptPicks({0, 13, 4, 34, 51});
  Click("DRAW");
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QTest::mousePress(&Marker(2), button);
    QTest::mousePress(&Label("Label11"), button);
    QTest::mousePress(&Label("ozzu(0)"), button);
    QTest::mousePress(&Label("vvico"), button);
    // Pressed on the parent widget at a bare point: Shape1 starts at x = 12 and spans y = 16 to
    // 190, so this lands on its left edge.
    QTest::mousePress(window.centralWidget(), button, {}, QPoint(12, 100));  // on Shape1
    // The cards start at x = 10 and end above y = 313, so this point is clear of them on both
    // axes.
    QTest::mousePress(window.centralWidget(), button, {}, QPoint(5, 330));
  }
  ExpectMarkers({false, false, false, false, false});
  // The markers show only the display; this compares the session's own flags with an array of
  // zeros.
  EXPECT_EQ(session().HoldFlag, (std::array<std::int16_t, kTableSlots>{}));
}

TEST_F(ShownTable, RaisesTheBetNineTimesToTheTopAndLowersItAgain) {
  // The base bet is already taken, so nine raises bring the bet from 1 to 10 and the credit from
  // 49 to 40.
  for (int i = 0; i < 9; ++i) Click("betup");
  EXPECT_EQ(Shown("BET"), "10");
  EXPECT_EQ(Shown("credit"), "40");
  for (int row = 0; row < kPaytableRows; ++row) {
    EXPECT_EQ(Shown(QStringLiteral("ozzu(%1)").arg(row)),
              QString::number(RowFor(row).multiplier * kMaxBet))
        << row;
  }
  EXPECT_TRUE(Button("BETDOWN").isEnabled());
  // A tenth raise at the top bet must change neither the bet nor the credit.
  Click("betup");
  EXPECT_EQ(Shown("BET"), "10");
  EXPECT_EQ(Shown("credit"), "40");
  Click("BETDOWN");
  EXPECT_EQ(Shown("BET"), "9");
  EXPECT_EQ(Shown("credit"), "41");
  // The paytable follows the bet down as well: 5000 times 9.
  EXPECT_EQ(Shown("ozzu(0)"), "45000");
}

TEST_F(ShownTable, FitsTheWinBannerOfARoyalFlushAtTheTopBet) {
  for (int i = 0; i < 9; ++i) Click("betup");
  // Code 39 is 3 * 13 + 0, the ace of the last suit, and 48 to 51 are its ten to king.
  ScriptPicks({39, 48, 49, 50, 51});
  Click("DRAW");
  ExpectBanner("ロイヤルストレートフラシュ", kYellow, kRed);
  PressAll();
  Click("DRAW");
  ExpectBanner("ロイヤルストレートフラシュ    win = 50000", kRed, kYellow);
  const QLabel& banner = Label("Label11");
  EXPECT_EQ(banner.pos(), QPoint(112, 195));
  // 13 full-width and 15 half-width characters of 16 and 8 pixels.
  EXPECT_EQ(banner.width(), 13 * 16 + 15 * 8);
  // QRect::right() is left + width - 1, here 112 + 328 - 1 = 439, hence the matching - 1 on the
  // widget's width.
  EXPECT_LE(banner.geometry().right(), window.centralWidget()->width() - 1);
}

TEST_F(ShownTable, NamesEveryHandOnTheBannerLetterForLetter) {
  // A hand of each paytable row, dealt and kept whole through the draw.
  Find<QAction>("Count_OFF").trigger();  // each win is added at once and the next round follows
  for (int row = 0; row < kPaytableRows; ++row) {
    SCOPED_TRACE(row);
    const BannerText& expected = kBannerTexts[row];
    ScriptPicks(testing::CardsOf(testing::HandOfRow(row)));
    Click("DRAW");
    ExpectBanner(expected.dealt, kYellow, kRed);
    PressAll();
    Click("DRAW");
    // A row without a drawn text is one whose banner is cleared after the draw instead of
    // announcing a win.
    if (expected.drawn.empty()) {
      ExpectBanner("", kGreen, kGreen);
    } else {
      ExpectBanner(expected.drawn, kRed, kYellow);
    }
    // Collects, so that the first click of the next pass deals again and PressAll starts from
    // cards that are not held.
    Click("DRAW");
  }
}

// Counts the paints of one control.
class PaintCounter : public QObject {
 public:
  // Counting starts here, so paints delivered before construction are not included.
  explicit PaintCounter(QWidget& control) { control.installEventFilter(this); }
  int paints() const { return paints_; }

 protected:
  // Returning false passes the event on, so the control still paints itself while being counted.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  int paints_ = 0;
};

TEST_F(ShownTable, RepaintsTheBannerAndDrawBeforeReturning) {
  // Nothing may be waiting to be painted, or the paints below could be those.
  QApplication::processEvents();
  PaintCounter banner(Label("Label11"));
  PaintCounter draw(Button("DRAW"));
  // No events are processed between this call and the check, so a paint merely queued for later
  // would leave the count at zero.
  window.ShowBanner("ワンペア", BannerScheme::BannerDealt);
  EXPECT_GE(banner.paints(), 1);
  window.RepaintDraw();
  EXPECT_GE(draw.paints(), 1);
}

// Ties one menu option to the places its state must agree: the action, the stored key and the
// session flag.
struct OptionCase {
  MenuItem item;
  const char* action;
  const char* key;
  std::int16_t GameSession::*flag;
};

TEST_F(ShownTable, ChoosingAnOptionFlipsItsMarkExactlyOnce) {
  const std::array<OptionCase, 2> cases = {{
      {MenuItem::Sound_OFF, "Sound_OFF", "SOUND", &GameSession::SoundOff},
      {MenuItem::Count_OFF, "Count_OFF", "COUNT", &GameSession::CountUpOff},
  }};
  for (const OptionCase& option : cases) {
    SCOPED_TRACE(option.action);
    QAction& action = Find<QAction>(option.action);
    // Two triggers go on and back off. If one trigger flipped the mark twice, it would end where
    // it began and the first pass would fail.
    for (const bool expected : {true, false}) {
      action.trigger();
      EXPECT_EQ(action.isChecked(), expected);
      EXPECT_EQ(window.MenuChecked(option.item), expected);
      EXPECT_EQ(session().*option.flag, expected ? 1 : 0);
      EXPECT_EQ(store.ReadValue("ZRW38204", "VORTANE", option.key, ""), expected ? "1" : "0");
    }
  }
}

TEST_F(ShownTable, CountUpOffAddsAWinAtOnce) {
  Find<QAction>("Count_OFF").trigger();
  ScriptPicks({0, 13, 4, 17, 51});
  Click("DRAW");
  PressAll();
  Click("DRAW");
  Click("DRAW");
  // 49 and two pair at bet 1, less the base bet of the next round.
  EXPECT_EQ(Shown("credit"), "50");
  EXPECT_FALSE(Find<QTimer>("Timer1").isActive());
}

TEST_F(ShownTable, NewGameRestoresTheStake) {
  Click("betup");
  Click("betup");
  ScriptPicks({0, 13, 4, 34, 51});
  Click("DRAW");
  // Before this the bet is 3 and the credit 47; a new game goes back to 50 less a base bet of 1.
  Find<QAction>("MENU_NEW").trigger();
  EXPECT_EQ(Shown("credit"), "49");
  EXPECT_EQ(Shown("BET"), "1");
  EXPECT_EQ(Shown("ozzu(0)"), "5000");
  EXPECT_TRUE(Button("DRAW").isEnabled());
  EXPECT_TRUE(Button("betup").isEnabled());
  EXPECT_FALSE(Button("BETDOWN").isEnabled());
}

TEST_F(ShownTable, NewGameDuringACountUpLeavesDrawAndBetUpGreyUntilItsLastTick) {
  ScriptPicks({0, 13, 4, 17, 51});
  Click("DRAW");
  PressAll();
  Click("DRAW");
  Click("DRAW");  // two pair at bet 1: two credits to count
  Tick("Timer1");
  // One of the two credits is still pending here. The new game resets the credit to 49 but leaves
  // the count running, so the next tick makes it 50 and the last one takes the base bet.
  Find<QAction>("MENU_NEW").trigger();
  EXPECT_EQ(Shown("credit"), "49");
  for (const char* button : {"DRAW", "betup", "BETDOWN"}) {
    EXPECT_FALSE(Button(button).isEnabled()) << button;
  }
  Tick("Timer1");
  EXPECT_EQ(Shown("credit"), "50");
  Tick("Timer1");  // the last tick sets up the next round and takes its base bet
  EXPECT_EQ(Shown("credit"), "49");
  EXPECT_FALSE(Find<QTimer>("Timer1").isActive());
  EXPECT_TRUE(Button("DRAW").isEnabled());
  EXPECT_TRUE(Button("betup").isEnabled());
  EXPECT_EQ(window.focusWidget(), &Button("DRAW"));
}

TEST_F(ShownTable, HelpMenuOpensEachPageModal) {
  for (const MenuCommand* item : kPageItems) {
    SCOPED_TRACE(item->name);
    bool seen_modal = false;
    // Modality is read while the page is open, because the page is gone afterwards: a QPointer
    // turns null when its object is destroyed, so the null check below shows that closing deletes
    // the dialog.
    const QPointer<QDialog> page = WhileOpen([&] { Find<QAction>(item->name).trigger(); },
                                             [&](QDialog& open) { seen_modal = open.isModal(); });
    EXPECT_TRUE(seen_modal);
    EXPECT_EQ(page, nullptr);
  }
}

TEST_F(ShownTable, KeepsTheFocusWhereItIsBehindAnOpenPage) {
  Button("betup").setFocus();
  WhileOpen([&] { Find<QAction>("MENU_POKERHELP").trigger(); },
            [&](QDialog&) {
              // FocusDraw must do nothing while a page is open; the same call after closing moves
              // the focus.
              window.FocusDraw();
              EXPECT_EQ(window.focusWidget(), &Button("betup"));
            });
  window.FocusDraw();
  EXPECT_EQ(window.focusWidget(), &Button("DRAW"));
}

struct EndCase {
  const char* name;
  std::function<void(TableWindow&)> end;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages.
void PrintTo(const EndCase& way, std::ostream* out) { *out << way.name; }

// ShownTable already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in a second copy of that base.
class EndingTable : public ShownTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingTable, StopsAtOnceDuringACountUpAndDropsThePendingCredits) {
  ScriptPicks({0, 13, 4, 17, 51});
  Click("DRAW");
  PressAll();
  Click("DRAW");
  Click("DRAW");
  Tick("Timer1");
  ASSERT_EQ(Shown("credit"), "50");
  ASSERT_TRUE(Find<QTimer>("Timer1").isActive());

  // Queued to run once exec() is processing events, since a quit requested before the loop starts
  // would not end it.
  QTimer::singleShot(0, &window, [this] { GetParam().end(window); });
  // Should the end not come, the test fails instead of waiting for ever.
  QTimer stuck;
  stuck.setSingleShot(true);
  // The exit code tells the outcomes apart: a normal end returns 0, this timeout 1.
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stuck.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);

  EXPECT_FALSE(Find<QTimer>("Timer1").isActive());
  EXPECT_FALSE(Find<QTimer>("tvv").isActive());
  // No handler runs any more, so a late tick counts nothing.
  Tick("Timer1");
  EXPECT_EQ(Shown("credit"), "50");
  EXPECT_EQ(session().CreditBalance, 50);
  // Of the two credits won, one was counted (49 to 50) and the other stays pending, unpaid.
  EXPECT_EQ(session().PayoutPending, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EndOrCloseBox, EndingTable,
    ::testing::Values(EndCase{"END",
                              [](TableWindow& table) {
                                // The lambda sits outside the fixture and so looks the action up
                                // through the window itself.
                                table.findChild<QAction*>("MENU_END")->trigger();
                              }},
                      EndCase{"CloseBox", [](TableWindow& table) { table.close(); }}),
    [](const ::testing::TestParamInfo<EndCase>& param_info) {
      // The name becomes part of the test's name, so it must be unique and hold only letters,
      // digits or underscores.
      return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace vortane::testing
