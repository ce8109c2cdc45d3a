#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QtPlugin>
#include <algorithm>
#include <array>
#include <iterator>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/banner_text.h"
#include "core/card_names.h"
#include "core/expected_credits.h"
#include "core/paytable.h"
#include "core/table_announcer.h"
#include "tests/support/game/shared_best_play.h"
#include "tests/support/game/test_hands.h"
#include "tests/support/patience.h"
#include "tests/support/table/table_fixture.h"
#include "tests/support/table/while_open.h"
#include "ui/help_dialog.h"
#include "ui/spoken_notice.h"
#include "ui/table_menus.h"
#include "ui/version_dialog.h"

namespace vortane::testing {
namespace {

// What a screen reader says for the control, as UTF-8 so that a failure reads plainly.
std::string Spoken(QWidget& control) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&control);
  return spoken != nullptr ? spoken->text(QAccessible::Name).toStdString() : "<not accessible>";
}

// The screen reader's view of a control.
QAccessibleInterface& Accessible(QWidget& control) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&control);
  if (spoken == nullptr) throw std::runtime_error("not accessible");
  return *spoken;
}

// One accessible event as a screen reader would get it, with the name its control had then and,
// for a change of state, the states that changed.
struct Heard {
  const QObject* control;
  QAccessible::Event type;
  std::string name;
  QAccessible::State changed;
  QAccessible::Role role;
  // Of an announcement, whether it cuts short what was being said.
  bool assertive = false;
};

// Whether a screen reader is told the message of an event as an announcement, which Qt sends
// from 6.8 on, rather than as a notification that shows.
constexpr bool kQtAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// A message that cuts short what was being said, as heard where Qt can say so.
std::string AtOnce(const std::string& message) {
  return kQtAnnounces ? "(at once) " + message : message;
}

bool IsNotice(const Heard& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  return event.type == QAccessible::Announcement;
#else
  return event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification;
#endif
}

// Every accessible event sent while a test listens. Qt 6.4 gives events to an update handler
// only while a platform screen reader has switched accessibility on, which the offscreen
// platform never does; it gives every event to the accessibility bridges, though, as it would
// to a screen reader's bridge.
std::vector<Heard>* listening = nullptr;

class RecordingBridge final : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface*) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
    if (listening == nullptr) return;
    QAccessibleInterface* spoken = event->accessibleInterface();
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged) {
      changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    listening->push_back(
        {event->object(), event->type(),
         spoken != nullptr ? spoken->text(QAccessible::Name).toStdString() : std::string(), changed,
         spoken != nullptr ? spoken->role() : QAccessible::NoRole});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
      const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
      listening->back().name = announcement->message().toStdString();
      listening->back().assertive =
          announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
    }
#endif
  }
};

// Qt frees the bridges it made only in its accessibility clean-up, which nothing calls on the
// offscreen platform.
class FreeBridgesAtTheEnd final : public ::testing::Environment {
 public:
  void TearDown() override { QAccessible::cleanup(); }
};
::testing::Environment* const kFreeBridges =
    ::testing::AddGlobalTestEnvironment(new FreeBridgesAtTheEnd);

}  // namespace

// Found by Qt as a plugin, which makes it a bridge; named so that Qt can import it.
class RecordingBridgePlugin final : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "recording_bridge.json")

 public:
  QAccessibleBridge* create(const QString&) override { return new RecordingBridge; }
};

namespace {

// The started table with a screen reader listening to it from now on.
class SpokenTable : public TableTest {
 protected:
  // Shown, as only a shown table can show its notices.
  SpokenTable() {
    listening = &heard_;
    StandInForAScreenReader(true);
    window.show();
  }
  ~SpokenTable() override {
    StandInForAScreenReader(false);
    listening = nullptr;
  }

  std::string Spoken(const QString& name) { return testing::Spoken(Find<QWidget>(name)); }
  // The names a control was heard to take, in order.
  std::vector<std::string> NamesHeard(const QString& name) {
    const QWidget* control = &Find<QWidget>(name);
    std::vector<std::string> names;
    for (const Heard& event : heard_) {
      if (event.control == control && event.type == QAccessible::NameChanged) {
        names.push_back(event.name);
      }
    }
    return names;
  }
  // How often a card place was heard to be held or released.
  int HoldChangesHeard(int slot) {
    const QObject* place = &Card(slot);
    return static_cast<int>(std::count_if(heard_.begin(), heard_.end(), [place](const Heard& e) {
      return e.control == place && e.type == QAccessible::StateChanged && e.changed.checked;
    }));
  }
  bool Checked(int slot) { return Accessible(Card(slot)).state().checked; }
  // Deals a pair of twos, holds both, draws two pair to them and collects the win.
  void PlayTwoPairOnHeldTwos() {
    ScriptPicks(CardsOf(kPairOfTwosFirst));
    Click("DRAW");
    QTest::mousePress(&Card(0), Qt::LeftButton);
    QTest::mousePress(&Card(1), Qt::LeftButton);
    ScriptPicks({17, 30, 7});
    Click("DRAW");
    Click("DRAW");
  }
  // The messages told since the last call, in the order they were told, with their urgency
  // where Qt announces, once at least one has come: a bet is told only once it has settled.
  std::vector<std::string> NoticesHeard() {
    static_cast<void>(
        QTest::qWaitFor([&] { return !NewNotices().empty(); }, testing::kPatience.count()));
    std::vector<std::string> notices = NewNotices();
    notices_read_ = heard_.size();
    return notices;
  }
  std::vector<std::string> NewNotices() const {
    std::vector<std::string> notices;
    for (std::size_t i = notices_read_; i < heard_.size(); ++i) {
      const Heard& event = heard_[i];
      if (!IsNotice(event)) continue;
      notices.push_back(kQtAnnounces && event.assertive ? "(at once) " + event.name : event.name);
    }
    return notices;
  }
  const std::vector<Heard>& HeardSoFar() const { return heard_; }
  // What a screen reader does to a control through its actions.
  void Act(QWidget& control, const QString& action) {
    QAccessibleActionInterface* actions = Accessible(control).actionInterface();
    ASSERT_NE(actions, nullptr) << "no actions";
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
  }
  void ExpectCards(const std::array<const char*, kTableSlots>& names) {
    for (int slot = 0; slot < kTableSlots; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(testing::Spoken(Card(slot)), names[slot]);
    }
  }

 private:
  std::vector<Heard> heard_;
  std::size_t notices_read_ = 0;
};

using Names = std::vector<std::string>;

// Whether a text holds a character of the Japanese scripts, which an English voice can only call
// "Japanese letter": kana, kanji, their punctuation and the full- and half-width forms.
bool HoldsJapanese(const std::string& text) {
  for (const char32_t c : QString::fromStdString(text).toUcs4()) {
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF00 && c <= 0xFFEF)) {
      return true;
    }
  }
  return false;
}

// Every name and description a screen reader finds under the interface, itself included.
void CollectSpoken(QAccessibleInterface& spoken, Names& texts) {
  texts.push_back(spoken.text(QAccessible::Name).toStdString());
  texts.push_back(spoken.text(QAccessible::Description).toStdString());
  for (int child = 0; child < spoken.childCount(); ++child) {
    if (QAccessibleInterface* next = spoken.child(child)) CollectSpoken(*next, texts);
  }
}

// A paytable row's name at a bet, as a screen reader says it.
std::string PaysAt(int row, int bet) {
  return std::string(RowFor(row).spoken_name) + " pays " +
         std::to_string(RowFor(row).multiplier * bet);
}

struct SpokenCase {
  const char* control;
  const char* name;
};

TEST_F(SpokenTable, NamesEveryControlAtStartUp) {
  const std::array<SpokenCase, 7> cases = {{
      {"DRAW", "DRAW"},
      {"betup", "BET UP"},
      {"BETDOWN", "BET DOWN"},
      {"BET", "bet 1"},
      {"credit", "credit 49"},
      {"Label11", "no hand"},
      {"HOLD(0)", "not held"},
  }};
  for (const SpokenCase& control : cases) {
    SCOPED_TRACE(control.control);
    EXPECT_EQ(Spoken(control.control), control.name);
  }
  for (int row = 0; row < kPaytableRows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Spoken(QString("ozzu(%1)").arg(row)), PaysAt(row, 1));
  }
  ExpectCards({"card back", "card back", "card back", "card back", "card back"});
  // The caption is Japanese; the name a screen reader says each time the table comes back is not.
  EXPECT_EQ(testing::Spoken(window), "Vortane");
}

// Read line by line, the table says each fact once: the frames, the idle animation, the
// captions of the readouts and the paytable's Japanese names are passed over, and each row of
// the paytable is its amount's label, which says the hand and what it pays.
TEST_F(SpokenTable, NamesEveryControlOfTheTableOrLeavesItOutOfTheReview) {
  QWidget& table = *window.centralWidget();
  EXPECT_FALSE(testing::Spoken(table).empty());
  std::multiset<std::string> passed_over;
  for (QWidget* control : table.findChildren<QWidget*>()) {
    SCOPED_TRACE(control->objectName().toStdString());
    if (!Accessible(*control).state().invisible) {
      EXPECT_FALSE(testing::Spoken(*control).empty());
      continue;
    }
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(testing::Spoken(*control), "");
    passed_over.insert(control->objectName().toStdString());
  }
  // The three frames have no name of their own; each row's Japanese name is Label(row + 1).
  std::multiset<std::string> unspoken = {"", "", "", "vvico", "Label10", "Label12"};
  for (int row = 0; row < kPaytableRows; ++row) unspoken.insert("Label" + std::to_string(row + 1));
  EXPECT_EQ(passed_over, unspoken);
}

TEST(SpokenCardPlace, IsNamedByItsPlaceBeforeTheFirstPicture) {
  DesktopSound sound(&QApplication::beep);
  TableWindow fresh(sound);
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    auto& place = *fresh.findChild<QWidget*>(QStringLiteral("pcard(%1)").arg(slot));
    EXPECT_EQ(Spoken(place), "card place " + std::to_string(slot + 1));
  }
}

TEST_F(SpokenTable, SaysTheCardsDealtAndWhichAreHeld) {
  ScriptPicks({0, 22, 37, 47, 51});
  Click("DRAW");
  ExpectCards(
      {"ace of clubs", "ten of diamonds", "queen of hearts", "nine of spades", "king of spades"});
  EXPECT_EQ(NamesHeard("pcard(1)"), Names{"ten of diamonds"});

  QTest::mousePress(&Card(1), Qt::LeftButton);
  QTest::mousePress(&Card(4), Qt::RightButton);
  ExpectCards({"ace of clubs", "ten of diamonds, held", "queen of hearts", "nine of spades",
               "king of spades, held"});
  EXPECT_EQ(Spoken("HOLD(1)"), "held");
  EXPECT_EQ(Spoken("HOLD(2)"), "not held");

  QTest::mousePress(&Card(1), Qt::LeftButton);
  EXPECT_EQ(testing::Spoken(Card(1)), "ten of diamonds");
  EXPECT_EQ(NamesHeard("pcard(1)"),
            (Names{"ten of diamonds", "ten of diamonds, held", "ten of diamonds"}));
}

TEST_F(SpokenTable, NamesEachBannerInEnglishAndAnnouncesEachCreditOfTheCountUp) {
  ScriptPicks(CardsOf(kPairOfTwosFirst));
  Click("DRAW");
  EXPECT_EQ(Spoken("Label11"), "one pair");
  EXPECT_EQ(Find<QLabel>("Label11").text().toStdString(), "ワンペア");
  QTest::mousePress(&Card(0), Qt::LeftButton);
  QTest::mousePress(&Card(1), Qt::LeftButton);
  ScriptPicks({17, 30, 7});
  Click("DRAW");
  EXPECT_EQ(Spoken("Label11"), "two pair, win 2");
  EXPECT_EQ(Find<QLabel>("Label11").text().toStdString(), "ツーペア    win = 2");

  Click("DRAW");
  Tick("Timer1");
  Tick("Timer1");
  EXPECT_EQ(Spoken("credit"), "credit 51");
  EXPECT_EQ(NamesHeard("credit"), (Names{"credit 50", "credit 51"}));
  // The next round begins on a blank banner.
  Tick("Timer1");
  EXPECT_EQ(NamesHeard("Label11"), (Names{"one pair", "two pair, win 2", "no hand"}));
}

// Each event of the table is told once it is over, as one notification that a screen reader
// reads whatever has the focus.
TEST_F(SpokenTable, TellsWhatEachEventChangedInOneNotification) {
  Click("betup");
  EXPECT_EQ(NoticesHeard(), Names{"bet 2, credit 48"});
  ScriptPicks(CardsOf(kPairOfTwosFirst));
  Click("DRAW");
  EXPECT_EQ(NoticesHeard(),
            Names{AtOnce("two of clubs, two of diamonds, five of clubs, nine of hearts, king of "
                         "spades. one pair")});
  QTest::mousePress(&Card(0), Qt::LeftButton);
  EXPECT_EQ(NoticesHeard(), Names{"two of clubs, held; holding two of clubs"});
  Act(Card(1), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(NoticesHeard(), Names{"two of diamonds, held; holding two of clubs, two of diamonds"});
  ScriptPicks({17, 30, 7});
  Click("DRAW");
  EXPECT_EQ(NoticesHeard(),
            Names{AtOnce("kept two of clubs, two of diamonds. drew five of diamonds, "
                         "five of hearts, eight of clubs. two pair, win 4")});
  Click("DRAW");
  EXPECT_EQ(NoticesHeard(), Names{"counting up 4 credits, about 1 second"});
  for (int tick = 0; tick < 5; ++tick) Tick("Timer1");
  EXPECT_EQ(NoticesHeard(), Names{"credit 52. next round ready, bet 1, credit 51"});
}

// Presses of BET UP quicker than the bet settles are told once, as the last bet.
TEST_F(SpokenTable, TellsQuickBetChangesInOneNotificationOfTheLastBet) {
  for (int press = 0; press < 3; ++press) Click("betup");
  EXPECT_EQ(NoticesHeard(), Names{"bet 4, credit 46"});
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The window itself announces, which a screen reader never passes over; nothing hidden is left in
// the table for a screen reader to find.
TEST_F(SpokenTable, AnnouncesFromTheWindowAndLeavesNothingHiddenInTheTable) {
  Click("betup");
  ASSERT_EQ(NoticesHeard().size(), 1u);
  ScriptPicks(CardsOf(kPairOfTwosFirst));
  Click("DRAW");
  ASSERT_EQ(NoticesHeard().size(), 1u);
  for (const Heard& event : HeardSoFar()) {
    if (IsNotice(event)) {
      EXPECT_EQ(event.control, &window) << event.name;
    }
  }
  EXPECT_TRUE(window.findChildren<NoticeLine*>().empty());
}
#else
// A screen reader reads a notification a moment after it shows, so each message has a line of its
// own; once read, the line goes, and no old message stays in the table.
TEST_F(SpokenTable, GivesEachNotificationItsOwnLineAndTakesItAwayOnceRead) {
  std::vector<QPointer<NoticeLine> > lines;
  for (const char* bet : {"bet 2, credit 48", "bet 3, credit 47", "bet 4, credit 46"}) {
    Click("betup");
    EXPECT_EQ(NoticesHeard(), Names{bet});
    const QList<NoticeLine*> shown = window.findChildren<NoticeLine*>();
    ASSERT_FALSE(shown.empty());
    lines.emplace_back(shown.back());
    EXPECT_EQ(testing::Spoken(*lines.back()), bet);
  }
  EXPECT_EQ(std::set<NoticeLine*>(lines.begin(), lines.end()).size(), lines.size());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return std::all_of(lines.begin(), lines.end(), [](auto& l) { return l == nullptr; }); },
      5000));
  EXPECT_TRUE(window.findChildren<NoticeLine*>().empty());
}
#endif

// The table shown with no screen reader listening.
using UnheardTable = TableTest;

// With no screen reader to read them, fast rounds leave no notice line behind on the table, where
// thousands would otherwise wait to be read.
TEST_F(UnheardTable, LeavesNoNoticeLineOnTheTableWhileNoScreenReaderListens) {
  window.show();
  for (int round = 0; round < 3; ++round) {
    Click("betup");
    ScriptPicks({0, 13, 4, 34, 51, 17, 30, 7, 9, 11});
    for (int press = 0; press < 3; ++press) {
      Click("DRAW");
      QTest::qWait(0);
    }
  }
  QTest::qWait(static_cast<int>(TableAnnouncer::kBetSettling.count()) * 2);
  EXPECT_EQ(window.findChildren<NoticeLine*>().size(), 0u);
}

// The next round shows every card back and clears every marker again; a listener hears each
// name only when it changes.
TEST_F(SpokenTable, NeverAnnouncesANameThatStayedTheSame) {
  PlayTwoPairOnHeldTwos();
  for (int beep = 0; beep < 3; ++beep) Tick("Timer1");
  EXPECT_EQ(NamesHeard("pcard(0)"),
            (Names{"two of clubs", "two of clubs, held", "two of clubs", "card back"}));
  QWidget& table = *window.centralWidget();
  for (QWidget* control : table.findChildren<QWidget*>()) {
    const std::vector<std::string> names = NamesHeard(control->objectName());
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  }
}

TEST_F(SpokenTable, AnnouncesTheBetAndTheCreditItCosts) {
  Click("betup");
  Click("betup");
  EXPECT_EQ(Spoken("BET"), "bet 3");
  EXPECT_EQ(NamesHeard("BET"), (Names{"bet 2", "bet 3"}));
  EXPECT_EQ(NamesHeard("credit"), (Names{"credit 48", "credit 47"}));
  EXPECT_EQ(NamesHeard("ozzu(0)"), (Names{PaysAt(0, 2), PaysAt(0, 3)}));
}

// A card place is a check box, checked while its card is held, whose key is its digit.
TEST_F(SpokenTable, OffersEachCardPlaceAsACheckBoxWithItsKey) {
  const QStringList hold_actions = {QAccessibleActionInterface::toggleAction(),
                                    QAccessibleActionInterface::pressAction()};
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    QAccessibleInterface& place = Accessible(Card(slot));
    EXPECT_EQ(place.role(), QAccessible::CheckBox);
    EXPECT_TRUE(place.state().checkable);
    EXPECT_FALSE(place.state().checked);
    QAccessibleActionInterface* actions = place.actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), hold_actions);
    for (const QString& action : hold_actions) {
      EXPECT_EQ(actions->keyBindingsForAction(action), QStringList{QString::number(slot + 1)});
    }
  }
}

TEST_F(SpokenTable, TogglesAHoldThroughTheCardPlaceActionsAndAnnouncesIt) {
  ScriptPicks({0, 22, 37, 47, 51});
  Click("DRAW");
  Act(Card(1), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(session().HoldFlag[1], 1);
  EXPECT_TRUE(HoldShown(1));
  EXPECT_TRUE(Checked(1));
  EXPECT_EQ(testing::Spoken(Card(1)), "ten of diamonds, held");
  EXPECT_EQ(HoldChangesHeard(1), 1);

  Act(Card(1), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(session().HoldFlag[1], 0);
  EXPECT_FALSE(HoldShown(1));
  EXPECT_FALSE(Checked(1));
  EXPECT_EQ(HoldChangesHeard(1), 2);

  // The state follows a hold however it was made.
  QTest::mousePress(&Card(3), Qt::RightButton);
  EXPECT_TRUE(Checked(3));
  EXPECT_EQ(HoldChangesHeard(3), 1);
  for (int slot : {0, 2, 4}) {
    EXPECT_FALSE(Checked(slot)) << slot;
    EXPECT_EQ(HoldChangesHeard(slot), 0) << slot;
  }
}

TEST_F(SpokenTable, ACardPlaceActionHoldsNothingBeforeTheDealNorAfterTheDraw) {
  Act(Card(0), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(session().HoldFlag[0], 0);
  EXPECT_FALSE(Checked(0));

  ScriptPicks({0, 22, 37, 47, 51});
  Click("DRAW");
  ScriptPicks({1, 2, 3, 4, 5});
  Click("DRAW");
  ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseCollecting);
  Act(Card(0), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(session().HoldFlag[0], 0);
  EXPECT_FALSE(Checked(0));
  EXPECT_EQ(HoldChangesHeard(0), 0);
}

// DRAW is pressed through its own action, as a screen reader presses a button.
TEST_F(SpokenTable, PlaysAWholeRoundWithAHoldThroughTheScreenReader) {
  const auto press_draw = [this](RoundPhase next) {
    Act(Button("DRAW"), QAccessibleActionInterface::pressAction());
    // Qt shows a button pressed for a moment before its click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return session().RoundPhase == next; }));
  };
  ScriptPicks(CardsOf(kPairOfTwosFirst));
  press_draw(RoundPhase::PhaseHolding);
  Act(Card(0), QAccessibleActionInterface::toggleAction());
  Act(Card(1), QAccessibleActionInterface::toggleAction());
  ScriptPicks({18, 30, 7});
  press_draw(RoundPhase::PhaseCollecting);
  ExpectCards({"two of clubs, held", "two of diamonds, held", "six of diamonds", "five of hearts",
               "eight of clubs"});
  // A pair of twos pays nothing: the next round is set up at once and every hold is let go.
  press_draw(RoundPhase::PhaseBetting);
  for (int slot = 0; slot < kTableSlots; ++slot) EXPECT_FALSE(Checked(slot)) << slot;
  EXPECT_EQ(HoldChangesHeard(0), 2);
  EXPECT_EQ(HoldChangesHeard(2), 0);
}

// A screen reader reads a dialog's description when it finds no loose label of three words or
// more in it: the page lines are paragraphs, and the description is the whole page. The page is
// shown in Japanese and said in English.
TEST_F(SpokenTable, OffersTheHelpPageWholeInEnglishAsItOpens) {
  const QStringList spoken = {
      "Vortane help, version 1.2.1",
      "Playing is very simple.",
      "BET UP: raises the bet by one, up to 10.",
      "BET DOWN: lowers the bet by one.",
      "DRAW:",
      "the first press deals five cards.",
      "Click a card you want to keep, or press its key, 1 to 5, to HOLD it.",
      "The next press replaces every card not held.",
      "The next press adds a win to the credits and goes on to the next game.",
      "Options:",
      "Sound_OFF: check it if the sound of the credits counting up is too loud.",
      "Count_OFF: check it if counting the credits up one at a time is tiresome.",
  };
  const QStringList shown = {
      "ヴォルターネのヘルプ V1.2.1",
      "※操作は超簡単",
      "BET UP ：掛金＋１で最高１０まで",
      "BET DOWN ：掛金－１",
      "DRAW",
      "最初のクリックで５枚のカードを引く",
      "残しておきたいカードの上でクリックしＨＯＬＤ",
      "次のクリックでＨＯＬＤ以外のカードを引く",
      "次のクリックで役が有ればクレジットアップで次ゲームへ",
      "オプション",
      "Sound_OFF：CREDITアップ時の音がうるさい場合ﾁｪｯｸ",
      "Count_OFF： CREDITアップ時１ずつｱｯﾌﾟするのがうっとうしい場合ﾁｪｯｸ",
  };
  WhileOpen([this] { OpenHelpDialog(window); },
            [&](QDialog& page) {
              EXPECT_EQ(Accessible(page).role(), QAccessible::Dialog);
              EXPECT_EQ(Accessible(page).text(QAccessible::Description), spoken.join('\n'));
              const QList<QLabel*> labels = page.findChildren<QLabel*>();
              ASSERT_EQ(labels.size(), shown.size());
              for (qsizetype line = 0; line < labels.size(); ++line) {
                QLabel& label = *labels[line];
                SCOPED_TRACE(label.objectName().toStdString());
                EXPECT_EQ(label.text(), shown[line]);
                EXPECT_EQ(Accessible(label).role(), QAccessible::Paragraph);
                EXPECT_EQ(Accessible(label).text(QAccessible::Name), spoken[line]);
              }
              EXPECT_EQ(page.focusWidget()->objectName(), "Command1");
            });
}

// The announcer's words are made of card names, the banners' English names and words of its own;
// a whole game shows them all: bets, deals, holds, a win counted up, a locked table, a new game.
TEST_F(SpokenTable, SaysNoJapaneseCharacterInAnyMessageOrName) {
  Names said;
  for (CardCode card = 0; card < 52; ++card) said.push_back(CardName(card));
  for (int hand = 0; hand <= kPaytableRows; ++hand) {
    said.push_back(SpokenDealtBanner(static_cast<HandResult>(hand)));
    said.push_back(SpokenDrawnBanner(static_cast<HandResult>(hand), 50000));
  }
  const auto hear = [&] {
    for (std::string& notice : NoticesHeard()) said.push_back(std::move(notice));
  };
  Click("betup");
  PlayTwoPairOnHeldTwos();
  for (int tick = 0; tick < 5; ++tick) Tick("Timer1");
  hear();
  LoseEveryCredit();
  hear();
  QTest::keyClick(window.centralWidget(), Qt::Key_Space);
  hear();
  window.findChild<QAction*>("MENU_NEW")->trigger();
  hear();
  CollectSpoken(Accessible(window), said);
  WhileOpen([this] { OpenHelpDialog(window); },
            [&](QDialog& page) { CollectSpoken(Accessible(page), said); });
  ASSERT_GT(said.size(), 100u);
  for (const std::string& text : said) EXPECT_FALSE(HoldsJapanese(text)) << text;
}

// The locked table's answer to Space is the window's own, not an event of the game; R says it
// again all the same, and again after C.
TEST_F(SpokenTable, RepeatsWithRTheLockedTablesAnswerToAKeyAsWellAsTheNews) {
  LoseEveryCredit();
  NoticesHeard();
  QTest::keyClick(window.centralWidget(), Qt::Key_Space);
  const Names locked = NoticesHeard();
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_NE(locked[0].find("locked"), std::string::npos) << locked[0];
  QTest::keyClick(window.centralWidget(), Qt::Key_R);
  EXPECT_EQ(NoticesHeard(), locked);
  QTest::keyClick(window.centralWidget(), Qt::Key_C);
  const Names credit = NoticesHeard();
  QTest::keyClick(window.centralWidget(), Qt::Key_R);
  EXPECT_EQ(NoticesHeard(), credit);
}

TEST_F(SpokenTable, OffersTheVersionPageWholeAsItOpens) {
  WhileOpen(
      [this] { OpenVersionDialog(window, QIcon()); },
      [&](QDialog& page) {
        const QString handle = page.findChild<QLabel*>("Label1")->text();
        const QString contact = page.findChild<QLabel*>("Label2")->text();
        EXPECT_FALSE(handle.isEmpty());
        EXPECT_EQ(Accessible(page).text(QAccessible::Description), handle + '\n' + contact);
        EXPECT_EQ(Accessible(*page.findChild<QLabel*>("Label1")).role(), QAccessible::Paragraph);
        // The icon has no text and stays a picture.
        EXPECT_NE(Accessible(*page.findChild<QLabel*>("Picture1")).role(), QAccessible::Paragraph);
      });
}

// Qt's menu item never says that it could be checked, so an option that is off would be read
// as a plain item. The options are check boxes, found where the menu has its items.
TEST_F(SpokenTable, OffersEachOptionAsACheckBoxOfItsMenu) {
  QMenu& options = *window.menuBar()->findChildren<QMenu*>()[1];
  QAccessibleInterface& menu = Accessible(options);
  ASSERT_EQ(menu.childCount(), 2);
  const std::array<std::pair<MenuItem, const char*>, 2> items = {
      {{MenuItem::Sound_OFF, "sound off"}, {MenuItem::Count_OFF, "count off"}}};
  for (int index = 0; index < 2; ++index) {
    const auto [item, name] = items[static_cast<std::size_t>(index)];
    SCOPED_TRACE(name);
    QAccessibleInterface* option = menu.child(index);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(QAccessible::Name), name);
    EXPECT_EQ(option->role(), QAccessible::CheckBox);
    EXPECT_TRUE(option->state().checkable);
    EXPECT_FALSE(option->state().checked);
    window.SetMenuCheck(item, Switch::On);
    EXPECT_TRUE(option->state().checked);
    window.SetMenuCheck(item, Switch::Off);
    EXPECT_FALSE(option->state().checked);
    // Found again from either side: a screen reader drops an item that its menu cannot place.
    EXPECT_EQ(menu.indexOfChild(option), index);
    EXPECT_EQ(option->parent(), &menu);
  }
  ASSERT_NE(menu.parent(), nullptr);
  EXPECT_EQ(menu.parent()->text(QAccessible::Name), "options");
  EXPECT_EQ(menu.parent()->child(0), &menu);
}

// One item of a menu, or a menu's title, as the game shows it and as a screen reader says it.
// The key a screen reader gives for a caption: its access letter, as "G" for GAME(&G), with Alt
// on the menu bar; nothing where it has none.
QString KeyOf(const char* caption, bool on_menu_bar) {
  const QString letter = QKeySequence::mnemonic(QString(caption)).toString().remove("Alt+");
  return on_menu_bar && !letter.isEmpty() ? "Alt+" + letter : letter;
}

// The menus are read as words, never as their captions with the underscore and the bracketed
// letter; each access letter is the key that chooses its item, and the captions stay as shown.
TEST_F(SpokenTable, ReadsTheMenusAsWordsWithTheirAccessLettersAsTheirKeys) {
  const auto expect_words = [](QAccessibleInterface* spoken, const char* caption, const char* words,
                               const QString& key) {
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(qobject_cast<QAction*>(spoken->object())->text(), caption);
    EXPECT_EQ(spoken->text(QAccessible::Name), words);
    QAccessibleActionInterface* actions = spoken->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList keys = actions->keyBindingsForAction(actions->actionNames().value(0));
    EXPECT_EQ(keys.join(u';'), key);
    EXPECT_EQ(spoken->text(QAccessible::Accelerator), key);
  };
  QAccessibleInterface& bar = Accessible(*window.menuBar());
  ASSERT_EQ(bar.childCount(), std::ssize(kTableMenus));
  for (int index = 0; index < bar.childCount(); ++index) {
    const TableMenu& expected = kTableMenus[static_cast<std::size_t>(index)];
    SCOPED_TRACE(expected.words);
    QAccessibleInterface* title = bar.child(index);
    expect_words(title, expected.caption, expected.words, KeyOf(expected.caption, true));
    EXPECT_EQ(bar.indexOfChild(title), index);
    EXPECT_EQ(title->parent(), &bar);
    ASSERT_EQ(title->childCount(), 1);
    QAccessibleInterface* menu = title->child(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), expected.words);
    EXPECT_EQ(menu->parent(), title);
    ASSERT_EQ(menu->childCount(), std::ssize(expected.items));
    for (int item = 0; item < menu->childCount(); ++item) {
      SCOPED_TRACE(item);
      const MenuCommand& command = expected.items[static_cast<std::size_t>(item)];
      expect_words(menu->child(item), command.caption, command.words,
                   KeyOf(command.caption, false));
      EXPECT_EQ(menu->child(item)->parent(), menu);
    }
  }
}

// A screen reader chooses a command, and opens and closes a menu, through their actions.
TEST_F(SpokenTable, ChoosesACommandAndOpensAMenuThroughTheirActions) {
  QAccessibleInterface& bar = Accessible(*window.menuBar());
  QAccessibleActionInterface* game_menu = bar.child(0)->actionInterface();
  ASSERT_NE(game_menu, nullptr);
  game_menu->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_EQ(QApplication::activePopupWidget(), bar.child(0)->child(0)->object());
  game_menu->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  Click("betup");
  ASSERT_EQ(session().BetAmount, 2);
  bar.child(0)->child(0)->child(0)->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
  EXPECT_EQ(session().BetAmount, 1);
  EXPECT_EQ(session().CreditBalance, 49);
}

TEST_F(SpokenTable, AnnouncesEachChangeOfAnOptionsMark) {
  QAction& sound = *window.findChild<QAction*>("Sound_OFF");
  const auto changes_heard = [&] {
    return std::count_if(HeardSoFar().begin(), HeardSoFar().end(), [&](const Heard& e) {
      return e.control == &sound && e.type == QAccessible::StateChanged && e.changed.checked;
    });
  };
  window.SetMenuCheck(MenuItem::Sound_OFF, Switch::On);
  EXPECT_EQ(changes_heard(), 1);
  window.SetMenuCheck(MenuItem::Sound_OFF, Switch::On);
  EXPECT_EQ(changes_heard(), 1);
  window.SetMenuCheck(MenuItem::Sound_OFF, Switch::Off);
  EXPECT_EQ(changes_heard(), 2);
}

TEST_F(SpokenTable, OffersTheCommandsOfTheOtherMenusAsPlainItems) {
  for (QMenu* other :
       {window.menuBar()->findChildren<QMenu*>()[0], window.menuBar()->findChildren<QMenu*>()[2]}) {
    QAccessibleInterface& menu = Accessible(*other);
    for (int index = 0; index < menu.childCount(); ++index) {
      EXPECT_EQ(menu.child(index)->role(), QAccessible::MenuItem);
      EXPECT_EQ(menu.indexOfChild(menu.child(index)), index);
    }
  }
}

TEST_F(SpokenTable, TogglesAnOptionThroughItsCheckBoxAsAClickWould) {
  QAccessibleInterface& menu = Accessible(*window.menuBar()->findChildren<QMenu*>()[1]);
  QAccessibleActionInterface* sound = menu.child(0)->actionInterface();
  ASSERT_NE(sound, nullptr);
  sound->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(session().SoundOff, 1);
  EXPECT_TRUE(menu.child(0)->state().checked);
  sound->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(session().SoundOff, 0);
  EXPECT_FALSE(menu.child(0)->state().checked);
}

// What best play tells on A and T is said as every other message of the table is, in the words
// the note shows; the note itself is read as it stands.
class AdvisedTable : public SpokenTable {
 protected:
  // The message a key brings, once every message before it was heard.
  std::string Ask(Qt::Key key) {
    QTest::keyClick(window.centralWidget(), key);
    const Names heard = NoticesHeard();
    // The note of an earlier key is gone by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* note = window.findChild<QLabel*>("note");
    if (note == nullptr || heard.size() != 1) return "<no note, or not one message>";
    EXPECT_EQ(heard.front(), note->text().toStdString());
    EXPECT_EQ(testing::Spoken(*note), heard.front());
    return heard.front();
  }
};

TEST_F(AdvisedTable, SaysTheBestOfTheThirtyTwoHoldsAfterExpectedAndAfterTheDrawWhatTheHoldCost) {
  const Hand dealt = {0, 13, 4, 34, 51};
  Click("betup");
  NoticesHeard();
  ScriptPicks({dealt.begin(), dealt.end()});
  Click("DRAW");
  NoticesHeard();
  const std::string advice = Ask(Qt::Key_A);
  std::smatch expected;
  ASSERT_TRUE(std::regex_search(advice, expected, std::regex("expected ([0-9]+\\.[0-9]{2})")))
      << advice;
  const HoldValue best = BestOf(SharedBestPlay().Rank(dealt, 2));
  EXPECT_EQ(expected[1].str(), Hundredths(best.total, best.draws));

  QTest::mousePress(&Card(0), Qt::LeftButton);
  QTest::mousePress(&Card(1), Qt::LeftButton);
  ScriptPicks({17, 30, 7});
  Click("DRAW");
  NoticesHeard();
  EXPECT_TRUE(std::regex_match(Ask(Qt::Key_A),
                               std::regex("you held ace of clubs, ace of diamonds, expected "
                                          "[0-9.]+; (that was the best hold|best was .+, expected "
                                          "[0-9.]+; that hold cost [0-9.]+ credits)")));
  Click("DRAW");
  for (int tick = 0; tick < 4; ++tick) Tick("Timer1");
  NoticesHeard();
  EXPECT_EQ(
      Ask(Qt::Key_T).rfind("1 round played, 2 credits bet, 4 won; your return 200.00 percent", 0),
      0u);
}

TEST_F(AdvisedTable, SaysWhyTheAdviceHasNothingToTellOfFaceDownCardsOrALockedTable) {
  EXPECT_EQ(Ask(Qt::Key_A), "no hand to advise on until DRAW deals");
  EXPECT_EQ(Ask(Qt::Key_T), "no round played yet");
  LoseEveryCredit();
  NoticesHeard();
  EXPECT_EQ(Ask(Qt::Key_A), kLockedTableWords);
  EXPECT_NE(Ask(Qt::Key_T).find(" rounds played, "), std::string::npos);
}

}  // namespace
}  // namespace vortane::testing

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "table_accessibility_test.moc"
