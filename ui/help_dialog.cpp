/*
 * Builds the help page from one table of lines and places it relative to the game's table. Each
 * line of kHelpLines serves twice: its text becomes a label, its spoken form goes into the list
 * for screen readers. The constructor fills the page and sets the OK button that OkDialog made;
 * Run() then opens it and comes back through OuterPlace() for the position.
 */
#include "ui/help_dialog.h"

#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <array>

#include "core/version.h"
#include "desktop/window_frame.h"
#include "ui/centre_on_screen.h"
#include "ui/fonts.h"
#include "ui/page_reading.h"
#include "ui/twips.h"

namespace vortane {
namespace {

// In twips, like the positions of the lines, and turned into pixels by Px only where they are
// used. The button ends at 6000 + 1590 = 7590, which leaves 420 to the right edge.
constexpr int kClientWidth = 8010;
constexpr int kClientHeight = 4035;
constexpr int kCommandLeft = 6000;
constexpr int kCommandTop = 180;
constexpr int kCommandWidth = 1590;
constexpr int kCommandHeight = 465;
// The top of ozzu(4) in the table's client area.
constexpr int kBelowTableTop = 1410;

// The name becomes the label's object name; left and top are its corner in the page's client area.
struct HelpLine {
  const char* name;
  int left;
  int top;
  const char* text;
  // What a screen reader says for the line: the page is Japanese, the voice reading it English.
  const char* spoken;
};

// From top to bottom; the lefts are irregular on purpose, as the page was laid out by hand.
constexpr std::array<HelpLine, 12> kHelpLines{{
    {"Label1", 315, 90, "ヴォルターネのヘルプ V", "Vortane help, version "},
    {"Label2", 315, 450, "※操作は超簡単", "Playing is very simple."},
    {"Label3", 630, 765, "BET UP ：掛金＋１で最高１０まで",
     "BET UP: raises the bet by one, up to 10."},
    {"Label4", 630, 1080, "BET DOWN ：掛金－１", "BET DOWN: lowers the bet by one."},
    {"Label7", 630, 1395, "DRAW", "DRAW:"},
    {"Label5", 840, 1710, "最初のクリックで５枚のカードを引く",
     "the first press deals five cards."},
    {"Label6", 1320, 2040, "残しておきたいカードの上でクリックしＨＯＬＤ",
     "Click a card you want to keep, or press its key, 1 to 5, to HOLD it."},
    {"Label8", 840, 2340, "次のクリックでＨＯＬＤ以外のカードを引く",
     "The next press replaces every card not held."},
    {"Label9", 840, 2655, "次のクリックで役が有ればクレジットアップで次ゲームへ",
     "The next press adds a win to the credits and goes on to the next game."},
    {"Label10", 45, 3015, "オプション", "Options:"},
    {"Label11", 135, 3330, "Sound_OFF：CREDITアップ時の音がうるさい場合ﾁｪｯｸ",
     "Sound_OFF: check it if the sound of the credits counting up is too loud."},
    {"Label12", 120, 3645, "Count_OFF： CREDITアップ時１ずつｱｯﾌﾟするのがうっとうしい場合ﾁｪｯｸ",
     "Count_OFF: check it if counting the credits up one at a time is tiresome."},
}};

// The title line ends with the version the build carries, shown and said.
QString WithVersion(const HelpLine& line, const char* text) {
  QString with = QString::fromUtf8(text);
  // The title is known by its address, not its content, so callers must pass an element of
  // kHelpLines itself; a copy of the first line would get no version.
  if (&line == &kHelpLines.front()) with += QLatin1String(kVersion);
  return with;
}

QString HelpLineText(const HelpLine& line) { return WithVersion(line, line.text); }
QString SpokenHelpLine(const HelpLine& line) { return WithVersion(line, line.spoken); }

void AddHelpLine(QWidget& page, const HelpLine& line) {
  // The page is the label's parent and deletes it.
  auto* label = new QLabel(HelpLineText(line), &page);
  label->setObjectName(QString::fromLatin1(line.name));
  label->setAccessibleName(SpokenHelpLine(line));
  label->setFont(SystemFont());
  label->move(Px(line.left), Px(line.top));
  // Comes after the text and the font, since the label takes its size from both.
  label->adjustSize();
}

}  // namespace

HelpDialog::HelpDialog(QWidget& table)
    : OkDialog(table, QStringLiteral("VORTANE  HELP"), {Px(kClientWidth), Px(kClientHeight)}),
      table_(table) {
  QStringList text;
  // By reference, as WithVersion compares addresses.
  for (const HelpLine& line : kHelpLines) text.push_back(SpokenHelpLine(line));
  OfferPageToScreenReaders(*this, text);
  for (const HelpLine& line : kHelpLines) AddHelpLine(*this, line);
  Command1().setFont(SystemFont());
  Command1().setGeometry(Px(kCommandLeft), Px(kCommandTop), Px(kCommandWidth), Px(kCommandHeight));
}

QPoint HelpDialogOuterPosition(QRect screen, QSize outer_dialog, int table_outer_top) {
  // The centred position counts from the screen's own corner, so the screen's left is added. For a
  // page 540 wide on a screen 1920 wide that starts at x 1920, it is (1920 - 540) / 2 = 690, and
  // the page goes to 2610.
  const int left = CentredOuterPosition(screen.size(), outer_dialog).x();
  return {screen.left() + left, table_outer_top + Px(kBelowTableTop)};
}

QPoint HelpDialog::OuterPlace(const QScreen& screen, QSize outer) {
  // Read when the page is placed, so it follows a table that was moved. The table must have its
  // platform window by then.
  return HelpDialogOuterPosition(screen.geometry(), outer,
                                 OuterGeometry(*table_.windowHandle()).top());
}

// The temporary dialog lives until Run() returns, which is after the page has closed.
void OpenHelpDialog(QWidget& table) { HelpDialog(table).Run(); }

}  // namespace vortane
