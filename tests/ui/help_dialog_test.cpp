/*
 * Opens the help page over a bare table widget and checks its look, its place and how it behaves
 * as a modal dialog. OpenHelpDialog returns only after the page has closed, so whatever is to be
 * seen of the open page is checked by a callback or timer set up beforehand. Placement is tested
 * twice: as plain arithmetic on rectangles, where HelpDialogOuterPosition gives the wanted place
 * and KeptOnScreen shifts it into the available area, and then on the real window, where both show
 * together.
 */
#include "ui/help_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>
#include <string>

#include "core/version.h"
#include "tests/support/table/while_open.h"
#include "ui/centre_on_screen.h"

namespace vortane {
namespace {

using testing::WhileOpen;

class HelpDialogTest : public ::testing::Test {
 protected:
  // The table is shown before each test because the tests need its native window and frame:
  // placement reads frameGeometry(), and the mouse test clicks through windowHandle().
  HelpDialogTest() { table_.show(); }

  QPointer<QDialog> Open(const std::function<void(QDialog&)>& inspect) {
    return WhileOpen([this] { OpenHelpDialog(table_); }, inspect);
  }

  QWidget table_;
};

TEST_F(HelpDialogTest, HasItsCaptionSizeAndTheSystemBackground) {
  Open([](QDialog& page) {
    EXPECT_EQ(page.windowTitle(), "VORTANE  HELP");
    EXPECT_EQ(page.size(), QSize(534, 269));
    EXPECT_EQ(page.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
  });
}

TEST_F(HelpDialogTest, PutsOkInTheSystemFontAtTheTopRight) {
  Open([](QDialog& page) {
    const auto* command1 = page.findChild<QPushButton*>("Command1");
    ASSERT_NE(command1, nullptr);
    EXPECT_EQ(command1->text(), "OK");
    EXPECT_EQ(command1->geometry(), QRect(400, 12, 106, 31));
    EXPECT_EQ(command1->font().family(), "IPAGothic");
    // pixelSize() is -1 for a font set in points, so this also holds the font to a size in pixels.
    EXPECT_EQ(command1->font().pixelSize(), 16);
  });
}

struct HelpLineCase {
  const char* name;
  QPoint pos;
  std::string text;
};

// The rows run down the page by their y, not by label number, which is why Label7 comes before
// Label5. The names are Qt object names, looked up with findChild.
const std::array<HelpLineCase, 12> kHelpLineCases{{
    {"Label1", {21, 6}, std::string("ヴォルターネのヘルプ V") + kVersion},
    {"Label2", {21, 30}, "※操作は超簡単"},
    {"Label3", {42, 51}, "BET UP ：掛金＋１で最高１０まで"},
    {"Label4", {42, 72}, "BET DOWN ：掛金－１"},
    {"Label7", {42, 93}, "DRAW"},
    {"Label5", {56, 114}, "最初のクリックで５枚のカードを引く"},
    {"Label6", {88, 136}, "残しておきたいカードの上でクリックしＨＯＬＤ"},
    {"Label8", {56, 156}, "次のクリックでＨＯＬＤ以外のカードを引く"},
    {"Label9", {56, 177}, "次のクリックで役が有ればクレジットアップで次ゲームへ"},
    {"Label10", {3, 201}, "オプション"},
    {"Label11", {9, 222}, "Sound_OFF：CREDITアップ時の音がうるさい場合ﾁｪｯｸ"},
    {"Label12", {8, 243}, "Count_OFF： CREDITアップ時１ずつｱｯﾌﾟするのがうっとうしい場合ﾁｪｯｸ"},
}};

TEST_F(HelpDialogTest, ShowsEveryHelpLineExactlyAtItsPlace) {
  Open([](QDialog& page) {
    // The count catches a label added to the page without a row here, which the lookups by name
    // below would miss.
    EXPECT_EQ(page.findChildren<QLabel*>().size(), kHelpLineCases.size());
    for (const HelpLineCase& line : kHelpLineCases) {
      SCOPED_TRACE(line.name);
      const auto* label = page.findChild<QLabel*>(line.name);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), QString::fromStdString(line.text));
      EXPECT_EQ(label->pos(), line.pos);
      EXPECT_EQ(label->font().family(), "IPAGothic");
      EXPECT_EQ(label->font().pixelSize(), 16);
      EXPECT_FALSE(label->wordWrap());
      // A label at its size hint has room for the whole text; with word wrap off, a longer text
      // makes it wider, up to the page's edge checked next.
      EXPECT_EQ(label->size(), label->sizeHint());
      EXPECT_LT(label->geometry().right(), page.width()) << "the line runs off the page";
    }
  });
}

// The dialog's size and the table's top are both taken with the window frame. The expected point
// is the page's outer corner too, before any shift to keep it on the screen.
struct PlacementCase {
  QRect screen;
  QSize outer_dialog;
  int table_outer_top;
  QPoint expected;
};

// Lefts in whole twips: (1279 - 534) * 15 / 2 = 5587 twips is 372 px; a page wider than the
// screen goes to the left of it, truncated toward zero.
constexpr std::array<PlacementCase, 7> kPlacementCases{{
    {{0, 0, 1280, 1024}, {534, 269}, 300, {373, 394}},
    {{0, 0, 1279, 1024}, {534, 269}, 300, {372, 394}},
    {{0, 0, 1280, 1024}, {544, 298}, 0, {368, 94}},
    {{0, 0, 800, 600}, {544, 298}, -120, {128, -26}},
    // Near the bottom: this place reaches below the screen; opening the page keeps it on.
    {{0, 0, 800, 600}, {544, 298}, 560, {128, 654}},
    {{0, 0, 401, 300}, {534, 269}, 10, {-66, 104}},
    // A second screen to the right of the first.
    {{1280, 0, 1024, 768}, {534, 269}, 100, {1280 + 245, 194}},
}};

// At 15 twips to the pixel, 1410 twips are 94 px: a table top at 300 gives 394, and one at -120
// gives -26.
TEST(HelpDialogPlacement, CentresAcrossTheScreenAndHangs1410TwipsBelowTheTableTop) {
  for (const PlacementCase& c : kPlacementCases) {
    EXPECT_EQ(HelpDialogOuterPosition(c.screen, c.outer_dialog, c.table_outer_top), c.expected)
        << "screen " << c.screen.width() << "x" << c.screen.height() << " table top "
        << c.table_outer_top;
  }
}

struct KeepCase {
  const char* name;
  QRect outer;
  QPoint expected;
};

// The last top that fits is 1024 - 294 = 730 and the last left is 1280 - 536 = 744. For the page
// larger than the area those limits are negative, 1024 - 1100 = -76 and 1280 - 1400 = -120, and
// there the upper left corner wins, giving {0, 0}. On the second screen the lower edge is 30 + 738
// = 768, so the top rises to 768 - 269 = 499 while the left stays at 1500.
TEST(KeptOnScreen, MovesAPageInJustEnoughUpFirstAndSidewaysOnlyWhereItSticksOut) {
  const QRect available(0, 0, 1280, 1024);
  const std::array<KeepCase, 8> cases{{
      {"inside stays exactly", {373, 414, 536, 294}, {373, 414}},
      {"touching the lower edge stays", {373, 730, 536, 294}, {373, 730}},
      {"one row below rises one", {373, 731, 536, 294}, {373, 730}},
      {"far below rises to the edge", {373, 894, 536, 294}, {373, 730}},
      {"above the top comes down", {373, -26, 536, 294}, {373, 0}},
      {"off the right comes left", {900, 100, 536, 294}, {744, 100}},
      {"off the left comes right", {-66, 100, 536, 294}, {0, 100}},
      {"larger than the area keeps its corner in", {-66, 900, 1400, 1100}, {0, 0}},
  }};
  for (const KeepCase& c : cases) {
    EXPECT_EQ(KeptOnScreen(c.outer, available), c.expected) << c.name;
  }
  // The available area of a second screen, below a panel.
  EXPECT_EQ(KeptOnScreen({1500, 700, 534, 269}, {1280, 30, 1024, 738}), QPoint(1500, 499));
}

TEST_F(HelpDialogTest, FollowsTheTableUpAndDownButNotSideways) {
  const QRect screen = table_.screen()->geometry();
  // The exact 94 px hold only while the page fits below the table. A position added here must
  // leave room for 94 px and the page's outer height, or the page is raised as in the next test.
  for (const QPoint table_at : {QPoint(10, 20), QPoint(400, 300)}) {
    table_.move(table_at);
    Open([&](QDialog& page) {
      const QRect outer = page.frameGeometry();
      EXPECT_EQ(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
      EXPECT_EQ(outer.top(), table_.frameGeometry().top() + 94);
    });
  }
}

// Its lower lines would be off the screen below a table that stands low; the page rises just so
// far that its lower edge is the screen's, and stays centred across.
TEST_F(HelpDialogTest, RisesJustEnoughToShowItsLastLineBelowALowTable) {
  const QRect available = table_.screen()->availableGeometry();
  // The table's top is 40 rows above the last available row, so 94 px further down the page would
  // start 54 rows below it, out of sight whatever its height.
  table_.move(0, available.bottom() - 40);
  Open([&](QDialog& page) {
    const QRect outer = page.frameGeometry();
    // QRect::bottom() is the last row inside, so one is added to compare with top plus height,
    // which is the first row past the page.
    EXPECT_GT(table_.frameGeometry().top() + 94 + outer.height(), available.bottom() + 1);
    EXPECT_EQ(outer.bottom(), available.bottom());
    EXPECT_EQ(outer.left(), available.left() + (available.width() - outer.width()) / 2);
  });
}

TEST_F(HelpDialogTest, LetsTheTablesTimersTickWhileOpen) {
  int ticks = 0;
  // Declared after the fixture's table and so destroyed before it, which takes the timer off its
  // parent's list of children in time.
  QTimer count_up(&table_);
  count_up.setInterval(10);
  QObject::connect(&count_up, &QTimer::timeout, [&] { ++ticks; });
  count_up.start();

  // Watches from inside the page's modal loop and closes the page once the table has ticked on.
  std::optional<int> ticks_at_open;
  int ticks_while_open = 0;
  // Bounds the wait: if the table's timer stands still, the page is closed after five seconds and
  // the count below fails, instead of the test hanging in the modal loop.
  const QDeadlineTimer give_up(5000);
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* page = QApplication::activeModalWidget();
    if (page == nullptr) return;
    // Ticks from before the page was up don't count. If 2 had passed by the first look, the page
    // closes once the total reaches 7.
    if (!ticks_at_open) ticks_at_open = ticks;
    ticks_while_open = ticks - *ticks_at_open;
    if (ticks_while_open < 5 && !give_up.hasExpired()) return;
    watch.stop();
    page->close();
  });
  // Must start before the page opens, since the next call blocks until this timer closes the page.
  watch.start();
  OpenHelpDialog(table_);
  EXPECT_GE(ticks_while_open, 5);
}

TEST_F(HelpDialogTest, KeepsTheMouseFromTheTableWhileOpen) {
  auto* draw = new QPushButton(QStringLiteral("DRAW"), &table_);
  draw->setGeometry(10, 10, 100, 30);
  // A child added to a parent already on show stays hidden until it is shown itself.
  draw->show();
  int clicks = 0;
  QObject::connect(draw, &QPushButton::clicked, [&] { ++clicks; });
  const auto click_draw = [&] {
    // The click goes in at the window, where Qt holds back input for a modal dialog, and not
    // straight to the button. The point (50, 25) lies inside the button's rectangle.
    QTest::mouseClick(table_.windowHandle(), Qt::LeftButton, {}, QPoint(50, 25));
  };
  Open([&](QDialog&) { click_draw(); });
  EXPECT_EQ(clicks, 0);
  // The same click must count now; without this, a click that missed the button would pass for one
  // held back.
  click_draw();
  EXPECT_EQ(clicks, 1) << "the table takes the click again once the page has closed";
}

}  // namespace
}  // namespace vortane
