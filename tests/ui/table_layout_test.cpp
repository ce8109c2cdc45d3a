/*
 * Checks how the table looks and behaves right after it starts: its size, position, labels,
 * buttons, cards, timers, menus and focus. Most tests use the fixture's window and look controls
 * up by object name, then compare them with literal pixel places, texts and colours, often through
 * a table of cases. Googletest builds a fresh fixture for each test, so the tick fired in one and
 * the balance shown in another do not reach the rest. The last test needs no window, as it passes
 * plain sizes to the centring function that the screen position test also relies on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <array>
#include <iterator>
#include <string>
#include <variant>

#include "core/paytable.h"
#include "tests/support/table/table_colours.h"
#include "tests/support/table/table_fixture.h"
#include "ui/centre_on_screen.h"
#include "ui/fonts.h"
#include "ui/table_menus.h"

namespace vortane::testing {
namespace {

using StartedTable = TableTest;

// The menu bar must sit inside the window, not in a system-wide bar, because the window's height
// is counted as 343 plus the bar's own height.
TEST_F(StartedTable, HasAClientAreaOf455By343BelowAOneLineMenuBar) {
  const QWidget& client = *window.centralWidget();
  EXPECT_EQ(client.size(), QSize(455, 343));
  EXPECT_EQ(client.y(), window.menuBar()->height());
  EXPECT_FALSE(window.menuBar()->isNativeMenuBar());
  EXPECT_EQ(window.size(), QSize(455, 343 + window.menuBar()->height()));
}

// Equal minimum and maximum sizes are what fix the window's size; the missing maximise button only
// takes away the control for it.
TEST_F(StartedTable, CannotBeResizedOrMaximised) {
  EXPECT_EQ(window.minimumSize(), window.size());
  EXPECT_EQ(window.maximumSize(), window.size());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(StartedTable, CarriesItsCaptionAndIcon) {
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ヴォルターネ(Vortane:Win32)"));
  EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(StartedTable, StandsCentredOnTheScreenWithItsMenuBar) {
  const QScreen& screen = *window.screen();
  // The platform's frame around the client area of the cloth and the menu bar.
  const QSize outer = window.frameGeometry().size();
  // The frame margins lie outside the window's own size, while the menu bar lies inside it, so the
  // outer height is the sum of cloth, bar, top margin and bottom margin.
  EXPECT_EQ(outer.height(), 343 + window.menuBar()->height() +
                                window.windowHandle()->frameMargins().top() +
                                window.windowHandle()->frameMargins().bottom());
  // CentredOuterPosition sees only sizes, so its result is relative to the screen's corner. Adding
  // the screen's top left turns it into a desktop position, which matters on a screen that does
  // not start at (0, 0).
  EXPECT_EQ(window.pos(), screen.geometry().topLeft() + CentredOuterPosition(screen.size(), outer));
}

// A label of the cloth at its place, in pixels (twips / 15), with its text and colour, in the
// table's one font on the cloth's green.
void ExpectLabel(const QLabel& label, QPoint place, const QString& text, QColor text_colour) {
  const QFontMetrics metrics(SystemFont());
  EXPECT_EQ(label.pos(), place);
  EXPECT_EQ(label.text(), text);
  EXPECT_EQ(TextOf(label), text_colour);
  EXPECT_EQ(label.height(), 18);
  // The label is exactly as wide as its text, with no padding, so a change of text or font must
  // change the width too.
  EXPECT_EQ(label.width(), metrics.horizontalAdvance(text));
  EXPECT_EQ(label.font().family(), QString("IPAGothic"));
  EXPECT_EQ(label.font().pixelSize(), 16);
  // Only the digits of the bet stand straight on the cloth.
  EXPECT_EQ(label.autoFillBackground(), label.objectName() != QString("BET"));
  // The background colour is compared only where the label paints one; for the bet's digits it
  // would not be seen.
  if (label.autoFillBackground()) {
    EXPECT_EQ(BackOf(label), kGreen);
  }
}

struct LabelCase {
  const char* name;
  QPoint place;
  const char* text;
  QColor text_colour;
};

TEST_F(StartedTable, ShowsEveryLabelAtItsPlaceWithItsTextAndColour) {
  // The HOLD labels have green text on a green background, so they are in place but invisible at
  // the start. They stand 91 pixels apart, from 28 to 392.
  const std::array<LabelCase, 9> cases = {{
      {"Label12", {232, 24}, "BET", kWhite},
      {"BET", {264, 24}, "1", kWhite},
      {"Label10", {296, 24}, "CREDIT", kWhite},
      {"credit", {352, 24}, "49", kWhite},
      {"HOLD(0)", {28, 317}, "HOLD", kGreen},
      {"HOLD(1)", {119, 317}, "HOLD", kGreen},
      {"HOLD(2)", {210, 317}, "HOLD", kGreen},
      {"HOLD(3)", {301, 317}, "HOLD", kGreen},
      {"HOLD(4)", {392, 317}, "HOLD", kGreen},
  }};
  for (const LabelCase& expected : cases) {
    // The checks run inside ExpectLabel, where a failure reports the same line for every label;
    // the trace tells which one failed.
    SCOPED_TRACE(expected.name);
    ExpectLabel(Label(expected.name), expected.place, QString::fromUtf8(expected.text),
                expected.text_colour);
  }
}

// Where each hand's line of the paytable stands: its amount at bet 1, ozzu(row), and its
// half-width name, Label(row + 1), in the line's colour.
struct PaytableLineCase {
  HandResult hand;
  QPoint amount;
  QPoint name;
  QColor colour;
};

TEST_F(StartedTable, ShowsEachHandsPaytableLineAtItsPlaceWithItsAmountAndName) {
  // The places are written out because they follow no single step. Amount and name share a height
  // in most upper rows, but four of a kind has its amount at 60 and its name at 58, and from the
  // straight down each name is 3 pixels below its amount.
  const std::array<PaytableLineCase, 9> cases = {{
      {HandResult::RoyalFlush, {22, 22}, {82, 22}, kRed},
      {HandResult::StraightFlush, {22, 40}, {82, 40}, kRed},
      {HandResult::FourOfAKind, {22, 60}, {82, 58}, kRed},
      {HandResult::FullHouse, {22, 76}, {82, 76}, kYellow},
      {HandResult::Flush, {22, 94}, {82, 94}, kYellow},
      {HandResult::Straight, {22, 112}, {82, 115}, kYellow},
      {HandResult::ThreeOfAKind, {22, 130}, {82, 133}, kWhite},
      {HandResult::TwoPair, {22, 148}, {82, 151}, kWhite},
      {HandResult::OnePair, {22, 166}, {82, 169}, kWhite},
  }};
  for (const PaytableLineCase& line : cases) {
    // Each hand listed here must have a row, since the result is dereferenced unchecked. The row
    // counts from 0 while the name labels count from 1, so row 0 pairs ozzu(0) with Label1.
    const int row = *RowOf(line.hand);
    SCOPED_TRACE(std::string(RowFor(row).spoken_name));
    ExpectLabel(Label(QString("ozzu(%1)").arg(row)), line.amount,
                QString::number(RowFor(row).multiplier), line.colour);
    // The name is passed with its length, so the conversion does not depend on a terminating zero.
    ExpectLabel(Label(QString("Label%1").arg(row + 1)), line.name,
                QString::fromUtf8(RowFor(row).table_name.data(),
                                  static_cast<qsizetype>(RowFor(row).table_name.size())),
                line.colour);
  }
}

// Label widths follow the font's advances, so a substituted font with other proportions would
// shift them; this test shows that cause directly.
TEST_F(StartedTable, HalfWidthKatakanaAreHalfAsWideAsFullWidth) {
  const QFontMetrics metrics(SystemFont());
  EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("ﾛ")), 8);
  EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("ロ")), 16);
}

TEST_F(StartedTable, HidesTheBannerGreenOnGreen) {
  const QLabel& banner = Label("Label11");
  EXPECT_EQ(banner.pos(), QPoint(112, 195));
  EXPECT_TRUE(banner.text().isEmpty());
  EXPECT_EQ(BackOf(banner), kGreen);
  EXPECT_EQ(TextOf(banner), kGreen);
}

struct ButtonCase {
  const char* name;
  QRect geometry;
  const char* text;
  bool enabled;
};

TEST_F(StartedTable, ShowsTheThreeButtonsWithDrawAndBetUpEnabled) {
  // BET DOWN starts disabled while the bet shows 1.
  const std::array<ButtonCase, 3> cases = {{
      {"betup", {224, 57, 105, 64}, "BET UP", true},
      {"BETDOWN", {336, 57, 104, 64}, "BET DOWN", false},
      {"DRAW", {224, 128, 218, 61}, "DRAW", true},
  }};
  for (const ButtonCase& expected : cases) {
    SCOPED_TRACE(expected.name);
    const QPushButton& button = Button(expected.name);
    EXPECT_EQ(button.geometry(), expected.geometry);
    EXPECT_EQ(button.text(), QString(expected.text));
    EXPECT_EQ(button.isEnabled(), expected.enabled);
    EXPECT_EQ(button.font().family(), QString("IPAGothic"));
    EXPECT_FALSE(button.isDefault());
    EXPECT_FALSE(button.autoDefault());
  }
  // Compares addresses, so the focus must be on the DRAW button itself.
  EXPECT_EQ(window.focusWidget(), &Button("DRAW"));
}

TEST_F(StartedTable, ShowsTheCardBackAtEachOfTheFiveCardPlaces) {
  // The step between cards is 90 pixels except from the third to the fourth, where it is 93, so
  // the lefts cannot be computed from the slot.
  constexpr std::array<int, kTableSlots> kLefts = {10, 100, 190, 283, 373};
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    const QLabel& card = Card(slot);
    EXPECT_EQ(card.geometry(), QRect(kLefts[slot], 217, 71, 96));
    EXPECT_TRUE(SameImage(card.pixmap(), pictures.TOPBIT()));
    EXPECT_EQ(card.focusPolicy(), Qt::NoFocus);
  }
}

TEST_F(StartedTable, ShowsNoIdleFrameBeforeTheFirstTick) {
  const QLabel& vvico = Label("vvico");
  EXPECT_EQ(vvico.geometry(), QRect(408, 16, 32, 32));
  EXPECT_TRUE(vvico.pixmap().isNull());
  Tick("tvv");
  EXPECT_TRUE(SameImage(vvico.pixmap(), pictures.vv(0)));
  // The size is checked again after the tick, so a frame that resized its label would fail here.
  EXPECT_EQ(vvico.size(), QSize(32, 32));
}

TEST_F(StartedTable, RunsTheIdleTimerAndNotTheCountUp) {
  const QTimer& tvv = Find<QTimer>("tvv");
  const QTimer& timer1 = Find<QTimer>("Timer1");
  EXPECT_TRUE(tvv.isActive());
  EXPECT_EQ(tvv.interval(), 500);
  EXPECT_FALSE(timer1.isActive());
  EXPECT_EQ(timer1.interval(), 100);
  // Qt's default coarse timer may drift by about 5 percent; a precise one aims at millisecond
  // accuracy.
  EXPECT_EQ(timer1.timerType(), Qt::PreciseTimer);
}

// The menu bar follows the table's menus as registered, with nothing of Qt's own added.
TEST_F(StartedTable, OffersTheRegisteredMenusWithoutShortcutsOrSeparators) {
  const QList<QAction*> menus = window.menuBar()->actions();
  // This and the item count below are assertions that end the test, because the loops index Qt's
  // lists by the registered tables and would run past a shorter list.
  ASSERT_EQ(menus.size(), std::ssize(kTableMenus));
  for (std::size_t m = 0; m < kTableMenus.size(); ++m) {
    const TableMenu& expected = kTableMenus[m];
    SCOPED_TRACE(expected.caption);
    EXPECT_EQ(menus[static_cast<qsizetype>(m)]->text(), QString(expected.caption));
    const QList<QAction*> items = menus[static_cast<qsizetype>(m)]->menu()->actions();
    ASSERT_EQ(items.size(), std::ssize(expected.items));
    for (std::size_t i = 0; i < expected.items.size(); ++i) {
      const MenuCommand& command = expected.items[i];
      const QAction& item = *items[static_cast<qsizetype>(i)];
      EXPECT_EQ(item.text(), QString(command.caption));
      EXPECT_EQ(item.objectName(), QString(command.name));
      EXPECT_TRUE(item.shortcut().isEmpty());
      EXPECT_FALSE(item.isSeparator());
      EXPECT_TRUE(item.isEnabled());
      // Only the options carry a check mark, and none is set without stored options.
      EXPECT_EQ(item.isCheckable(), std::holds_alternative<MenuItem>(command.choice));
      EXPECT_FALSE(item.isChecked());
    }
  }
}

TEST_F(StartedTable, LetsNoControlButTheButtonsTakeTheFocus) {
  for (const QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
    const bool is_button = qobject_cast<const QPushButton*>(control) != nullptr;
    // The equality works both ways: a button that refuses the focus fails just as a label that
    // accepts it does.
    EXPECT_EQ(control->focusPolicy() == Qt::NoFocus, !is_button) << control->objectName().data();
  }
}

TEST_F(StartedTable, WidensALongerBalanceToTheRightFromItsLeftEdge) {
  const QLabel& credit = Label("credit");
  // The width is copied before the change, since the reference follows the live label. At 8 pixels
  // a digit, "49" takes 16 and the fifteen digits take 120.
  const int narrow = credit.width();
  window.ShowCredit(123456789012345);
  EXPECT_EQ(credit.text(), QString("123456789012345"));
  EXPECT_EQ(credit.x(), 352);
  EXPECT_EQ(credit.width(), 15 * 8);
  EXPECT_GT(credit.width(), narrow);
}

struct CentringCase {
  QSize screen;
  QSize window;
  QPoint expected;
};

TEST(CentredOuterPosition, IsHalfTheDifferenceInWholeTwipsTruncatedTowardZero) {
  // For example, 1280 - 461 = 819, and half of that, 409.5, becomes 409. Negative halves go toward
  // zero as well: 800 - 1001 = -201 gives -100, and 600 - 603 = -3 gives -1, where rounding down
  // would give -101 and -2.
  const std::array<CentringCase, 7> cases = {{
      {{1920, 1080}, {460, 400}, {730, 340}},
      {{1280, 1024}, {461, 390}, {409, 317}},
      {{1024, 768}, {461, 392}, {281, 188}},
      // An odd difference leaves half a pixel of twips, which the truncation drops.
      {{1281, 1025}, {460, 401}, {410, 312}},
      {{455, 400}, {455, 400}, {0, 0}},
      // A window larger than the screen goes off its top-left corner.
      {{800, 600}, {1000, 700}, {-100, -50}},
      {{800, 600}, {1001, 603}, {-100, -1}},
  }};
  for (const CentringCase& c : cases) {
    // The window's size names the case, as no two cases share one.
    SCOPED_TRACE(::testing::PrintToString(c.window.width()) + "x" +
                 ::testing::PrintToString(c.window.height()));
    EXPECT_EQ(CentredOuterPosition(c.screen, c.window), c.expected);
  }
}

}  // namespace
}  // namespace vortane::testing
