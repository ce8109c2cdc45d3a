// A restless player at the real table: thousands of random mouse presses, keys, menu choices,
// timer ticks and pages opened and closed, with the rules of the table judged after each one.
// VORTANE_MONKEY_SEED picks another run; a failure names its seed and step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game/table_rules.h"
#include "tests/support/table/table_colours.h"
#include "tests/support/table/table_fixture.h"
#include "tests/support/table/table_pages.h"
#include "tests/support/table/while_open.h"

namespace vortane::testing {
namespace {

constexpr std::uint32_t kDefaultSeed = 20261220;
constexpr int kSteps = 10000;
// The table's own timers would tick in real time inside a page's loop, and a run would no longer
// repeat; stretched this far, they tick only when the monkey says so.
constexpr int kNeverMilliseconds = 24 * 60 * 60 * 1000;
constexpr std::size_t kPicksAhead = 64;

std::uint32_t MonkeySeed() {
  bool ok = false;
  const uint seed = qEnvironmentVariable("VORTANE_MONKEY_SEED").toUInt(&ok);
  return ok ? seed : kDefaultSeed;
}

enum class Act : std::uint8_t {
  ClickButton,
  PressCard,
  DoubleClickCard,
  PressBeside,
  Key,
  HoldKey,
  NewGame,
  SoundOption,
  CountOption,
  TickTvv,
  TickTimer1,
  OpenPage,
};

struct Weighted {
  Act act;
  int weight;
};

constexpr std::array<Weighted, 11> kActs{{
    {Act::ClickButton, 150},
    {Act::PressCard, 100},
    {Act::DoubleClickCard, 15},
    {Act::PressBeside, 30},
    {Act::Key, 60},
    {Act::HoldKey, 60},
    {Act::SoundOption, 2},
    {Act::CountOption, 2},
    {Act::TickTvv, 20},
    {Act::TickTimer1, 150},
    {Act::OpenPage, 3},
}};
constexpr int kTotalWeight = [] {
  int total = 0;
  for (const Weighted& w : kActs) total += w.weight;
  return total;
}();

constexpr std::array<Qt::MouseButton, 5> kMouseButtons{
    Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
constexpr std::array<Qt::KeyboardModifier, 5> kModifiers{
    Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier, Qt::KeypadModifier};
constexpr std::array<Qt::Key, 5> kKeys{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                       Qt::Key_Enter};
constexpr std::array<const char*, 3> kButtons{"DRAW", "betup", "BETDOWN"};
// Everything on the cloth that is not a card: a press there must change nothing.
constexpr std::array<const char*, 12> kBeside{"HOLD(0)", "HOLD(4)", "Label11", "ozzu(0)",
                                              "ozzu(8)", "Label1",  "Label9",  "credit",
                                              "BET",     "Label10", "Label12", "vvico"};

// What the rules of the table decide, to tell whether an event changed anything.
struct Snapshot {
  std::int64_t balance;
  std::int16_t bet;
  RoundPhase phase;
  std::array<CardCode, kHandSlots> hand;
  std::array<std::int16_t, kTableSlots> holds;
  std::int32_t pending;
  std::int16_t sound_off;
  std::int16_t count_up_off;
  std::array<bool, kButtonCount> enabled;
  bool operator==(const Snapshot&) const = default;
};

class MonkeyTable : public TableTest {
 protected:
  MonkeyTable() : seed_(MonkeySeed()), random_(seed_) {
    for (const char* timer : {"tvv", "Timer1"}) Find<QTimer>(timer).setInterval(kNeverMilliseconds);
    window.show();
    EXPECT_TRUE(Activate());
  }

  // One event; returns what broke a rule, or an empty text.
  std::string Step() {
    if (random.left() < kPicksAhead) ScriptPicks(RandomCodes());
    const Snapshot before = Take();
    const std::string broken_by_event = Fire(ChooseAct(), before);
    if (!broken_by_event.empty()) return broken_by_event;
    dealt_ = dealt_ || session().RoundPhase != RoundPhase::PhaseBetting;
    return Judge();
  }
  // What the last event was, for the report of a failure.
  const std::string& event() const { return event_; }
  std::uint32_t seed() const { return seed_; }

  bool Running(const char* timer) { return Find<QTimer>(timer).isActive(); }
  bool Enabled(const char* button) { return Button(button).isEnabled(); }

  Snapshot Take() {
    const GameSession& s = session();
    return {s.CreditBalance, s.BetAmount,  s.RoundPhase,
            s.HandSlot,      s.HoldFlag,   s.PayoutPending,
            s.SoundOff,      s.CountUpOff, {Enabled("DRAW"), Enabled("betup"), Enabled("BETDOWN")}};
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <typename T, std::size_t N>
  T OneOf(const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

  std::vector<CardCode> RandomCodes() {
    std::vector<CardCode> codes(4 * kPicksAhead);
    for (CardCode& code : codes) code = static_cast<CardCode>(Below(kDeckSize));
    return codes;
  }

  Act ChooseAct() {
    // NEW_GAME is rare, so that a run also loses its credits and locks the table; a locked table
    // soon gets it.
    const bool locked = session().BetAmount == 0;
    if (Below(locked ? 10 : 2000) == 0) return Act::NewGame;
    int pick = Below(kTotalWeight);
    for (const Weighted& w : kActs) {
      if (pick < w.weight) return w.act;
      pick -= w.weight;
    }
    return Act::TickTimer1;
  }

  Qt::KeyboardModifiers RandomModifiers() {
    Qt::KeyboardModifiers modifiers;
    for (Qt::KeyboardModifier modifier : kModifiers) {
      if (Below(4) == 0) modifiers |= modifier;
    }
    return modifiers;
  }

  // Fires the event and checks what that event alone must have done.
  std::string Fire(Act act, const Snapshot& before) {
    switch (act) {
      case Act::ClickButton:
        return ClickButton(before);
      case Act::PressCard:
        return PressCard(before, 1);
      case Act::DoubleClickCard:
        // The second press of a double click toggles again.
        return PressCard(before, 2);
      case Act::PressBeside:
        return PressBeside(before);
      case Act::Key:
        return PressKey(before);
      case Act::HoldKey:
        return PressHoldKey(before);
      case Act::NewGame:
        return NewGame();
      case Act::SoundOption:
        return ChooseOption("Sound_OFF", &GameSession::SoundOff);
      case Act::CountOption:
        return ChooseOption("Count_OFF", &GameSession::CountUpOff);
      case Act::TickTvv:
        return TickIfRunning("tvv");
      case Act::TickTimer1:
        return TickIfRunning("Timer1");
      case Act::OpenPage:
        return OpenPage(before);
    }
    return {};
  }

  std::string Unchanged(const Snapshot& before) {
    return Take() == before ? std::string() : "an event the table ignores changed the game";
  }

  std::string ClickButton(const Snapshot& before) {
    const char* name = OneOf(kButtons);
    const Qt::MouseButton mouse = OneOf(kMouseButtons);
    const bool acts = Enabled(name) && mouse == Qt::LeftButton;
    event_ = std::string("click on ") + name + (Enabled(name) ? "" : " (disabled)") +
             " with button " + std::to_string(mouse);
    QTest::mouseClick(&Button(name), mouse, RandomModifiers());
    return acts ? std::string() : Unchanged(before);
  }

  std::string PressCard(const Snapshot& before, int presses) {
    const int slot = Below(kTableSlots);
    const Qt::MouseButton mouse = OneOf(kMouseButtons);
    event_ = std::to_string(presses) + " press(es) on pcard(" + std::to_string(slot) +
             ") with button " + std::to_string(mouse);
    const Qt::KeyboardModifiers modifiers = RandomModifiers();
    QTest::mousePress(&Card(slot), mouse, modifiers);
    QTest::mouseRelease(&Card(slot), mouse, modifiers);
    if (presses == 2) {
      // As a display server sends it: the second press comes as a double click.
      QTest::mouseDClick(&Card(slot), mouse, modifiers);
      QTest::mouseRelease(&Card(slot), mouse, modifiers);
    }
    Snapshot expected = before;
    if (before.phase == RoundPhase::PhaseHolding && presses % 2 == 1) {
      expected.holds[slot] = static_cast<std::int16_t>(1 - expected.holds[slot]);
    }
    if (Take() != expected) return "a press on a card did not toggle exactly its hold";
    if (before.phase == RoundPhase::PhaseHolding &&
        (BackOf(Marker(slot)) == kYellow) != (expected.holds[slot] == 1)) {
      return "the HOLD marker does not follow the press";
    }
    return {};
  }

  std::string PressBeside(const Snapshot& before) {
    const Qt::MouseButton mouse = OneOf(kMouseButtons);
    if (Below(3) == 0) {
      QWidget& cloth = *window.centralWidget();
      const QPoint place(Below(cloth.width()), Below(cloth.height()));
      event_ =
          "press on the cloth at " + std::to_string(place.x()) + "," + std::to_string(place.y());
      QTest::mousePress(&cloth, mouse, RandomModifiers(), place);
      QTest::mouseRelease(&cloth, mouse, {}, place);
    } else {
      const char* name = OneOf(kBeside);
      event_ = std::string("press on ") + name;
      QTest::mousePress(&Find<QWidget>(name), mouse, RandomModifiers());
      QTest::mouseRelease(&Find<QWidget>(name), mouse);
    }
    return Unchanged(before);
  }

  std::string PressKey(const Snapshot& before) {
    const Qt::Key key = OneOf(kKeys);
    QWidget* focus = window.focusWidget();
    auto* button = qobject_cast<QPushButton*>(focus);
    const bool acts =
        button != nullptr && button->isEnabled() && key != Qt::Key_Tab && key != Qt::Key_Backtab;
    event_ = "key " + std::to_string(key) + " on " +
             (focus == nullptr ? std::string("the table") : focus->objectName().toStdString());
    QTest::keyClick(focus == nullptr ? &window : focus, key);
    return acts ? std::string() : Unchanged(before);
  }

  // A digit of a card, on the top row or the keypad, holds or releases it; with any other
  // modifier it is another key. The focus stays where it was.
  std::string PressHoldKey(const Snapshot& before) {
    const int slot = Below(kTableSlots);
    const Qt::KeyboardModifiers modifiers = RandomModifiers();
    QWidget* const focus = window.focusWidget();
    event_ = "key " + std::to_string(slot + 1) + " with modifiers " +
             std::to_string(modifiers.toInt()) + " on " +
             (focus == nullptr ? std::string("the table") : focus->objectName().toStdString());
    QTest::keyClick(focus == nullptr ? &window : focus, static_cast<Qt::Key>(Qt::Key_1 + slot),
                    modifiers);
    Snapshot expected = before;
    if (before.phase == RoundPhase::PhaseHolding && (modifiers & ~Qt::KeypadModifier) == 0) {
      expected.holds[slot] = static_cast<std::int16_t>(1 - expected.holds[slot]);
    }
    if (Take() != expected) return "a hold key did not toggle exactly its card";
    if (window.focusWidget() != focus) return "a hold key moved the focus";
    return {};
  }

  std::string NewGame() {
    event_ = "NEW_GAME";
    Find<QAction>("MENU_NEW").trigger();
    const GameSession& s = session();
    // A count-up still running ends the round itself; until then no hand can be dealt.
    const bool opens = !Running("Timer1");
    const bool reset = s.CreditBalance == kStartingBalance && s.BetAmount == 1 &&
                       s.RoundPhase == RoundPhase::PhaseBetting && Enabled("DRAW") == opens &&
                       Enabled("betup") == opens && !Enabled("BETDOWN");
    return reset ? std::string() : "NEW_GAME did not restore the stake";
  }

  std::string ChooseOption(const char* name, std::int16_t GameSession::*flag) {
    event_ = name;
    QAction& action = Find<QAction>(name);
    const bool was_checked = action.isChecked();
    action.trigger();
    if (action.isChecked() == was_checked) return std::string(name) + " did not flip its mark";
    return session().*flag == (was_checked ? 0 : 1) ? std::string()
                                                    : std::string(name) + " flag does not follow";
  }

  std::string TickIfRunning(const char* timer) {
    event_ = std::string("tick of ") + timer;
    // A stopped timer does not tick.
    if (Running(timer)) Tick(timer);
    return {};
  }

  // Opens a page from the menu; behind it the count-up may go on and end the round.
  std::string OpenPage(const Snapshot& before) {
    const char* item = OneOf(kPageItems)->name;
    const int ticks = Below(6);
    event_ = std::string("open ") + item + " with " + std::to_string(ticks) + " ticks behind it";
    std::string broken;
    const QPointer<QDialog> page =
        WhileOpen([&] { Find<QAction>(item).trigger(); },
                  [&](QDialog& open) { broken = BehindThePage(open, ticks); });
    if (!broken.empty()) return broken;
    if (page != nullptr || QApplication::activeModalWidget() != nullptr) {
      return "the page stayed open";
    }
    // A window manager gives the table the keyboard back once the page has gone.
    if (!Activate()) return "the table never became active again";
    return ticks == 0 ? Unchanged(before) : std::string();
  }

  std::string BehindThePage(QDialog& page, int ticks) {
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &page; })) {
      return "the page never became active";
    }
    for (int i = 0; i < ticks && Running("Timer1"); ++i) Tick("Timer1");
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == &page ? std::string()
                                                        : "the focus left the open page";
  }

  // The rules of the table as a whole, whatever the last event was.
  std::string Judge() {
    const GameSession& s = session();
    const std::string broken = BrokenRule(s, Shown(), dealt_);
    if (!broken.empty()) return broken;
    if (Label("credit").text() != QString::number(s.CreditBalance)) return "credit shows wrong";
    if (Label("BET").text() != QString::number(s.BetAmount)) return "BET shows wrong";
    for (int row = 0; row < kPaytableRows; ++row) {
      const QString shown = Label(QStringLiteral("ozzu(%1)").arg(row)).text();
      if (shown != QString::number(s.PayMultiplier[row] * s.BetAmount)) return "paytable wrong";
    }
    if (Find<QAction>("Sound_OFF").isChecked() != (s.SoundOff != 0)) return "Sound_OFF mark";
    if (Find<QAction>("Count_OFF").isChecked() != (s.CountUpOff == 1)) return "Count_OFF mark";
    if (dealt_ && !AllOnTable(s)) return "an empty place on the table";
    switch (s.RoundPhase) {
      case RoundPhase::PhaseBetting:
        return JudgeBetting(s);
      case RoundPhase::PhaseHolding:
        if (!Enabled("DRAW")) return "DRAW disabled while holding";
        return JudgeDealt(s);
      case RoundPhase::PhaseCollecting:
        if (!Enabled("DRAW") && !Running("Timer1")) return "the table is stuck after the draw";
        return JudgeDealt(s);
    }
    return "no such phase";
  }

  std::string JudgeBetting(const GameSession& s) {
    if (Enabled("DRAW")) {
      if (!Enabled("betup")) return "betup disabled on an open table";
      if (Enabled("BETDOWN") != (s.BetAmount > 1)) return "BETDOWN does not follow the bet";
    } else if (Running("Timer1")) {
      // NEW_GAME during a count-up: the table waits for the count-up's last tick.
      if (Enabled("BETDOWN")) return "BETDOWN enabled under a running count-up";
    } else {
      if (Enabled("betup") || Enabled("BETDOWN")) return "a bet button enabled on a locked table";
      if (s.BetAmount != 0) return "a locked table with a bet";
      if (s.CreditBalance != 0) return "locked with credits left";
    }
    // Only StartRound and the start-up start the idle animation, and both turn the cards over.
    if (Running("tvv")) return JudgeFreshRound();
    return {};
  }

  std::string JudgeFreshRound() {
    for (int slot = 0; slot < kTableSlots; ++slot) {
      if (!Shows(Card(slot), pictures.TOPBIT())) return "a card face up before the deal";
      if (BackOf(Marker(slot)) != kGreen) return "a HOLD marker shows";
    }
    if (!Label("Label11").text().isEmpty()) return "a banner before the deal";
    return {};
  }

  std::string JudgeDealt(const GameSession& s) {
    if (Enabled("betup") || Enabled("BETDOWN")) return "a bet button enabled after the deal";
    if (Running("tvv")) return "the idle animation runs after the deal";
    for (int slot = 0; slot < kTableSlots; ++slot) {
      if (!Shows(Card(slot), pictures.card(s.HandSlot[slot]))) return "a card shows wrong";
    }
    return {};
  }

  // What the table shows of the controls that the rules of every table speak of: a marker shows
  // a hold whenever it is not the green of the cloth.
  ShownControls Shown() {
    ShownControls shown{Enabled("DRAW"), Enabled("betup"), Running("Timer1"), {}};
    for (int slot = 0; slot < kTableSlots; ++slot) {
      shown.hold_shown[slot] = BackOf(Marker(slot)) != kGreen;
    }
    return shown;
  }

  static bool AllOnTable(const GameSession& s) {
    for (int slot = 0; slot < kTableSlots; ++slot) {
      if (s.HandSlot[slot] == EmptySlot) return false;
    }
    return true;
  }

  // Comparing pictures pixel by pixel is slow; the store answers the same picture every time, so
  // each pairing is compared once.
  bool Shows(const QLabel& place, const QPixmap& picture) {
    const QPixmap shown = place.pixmap();
    const std::pair<qint64, qint64> pairing{shown.cacheKey(), picture.cacheKey()};
    auto known = same_.find(pairing);
    if (known == same_.end()) known = same_.emplace(pairing, SameImage(shown, picture)).first;
    return known->second;
  }

  std::uint32_t seed_;
  std::mt19937 random_;
  std::string event_;
  bool dealt_ = false;
  std::map<std::pair<qint64, qint64>, bool> same_;
};

TEST_F(MonkeyTable, KeepsEveryRuleThroughThousandsOfRandomEventsAndEndsOnEnd) {
  int rounds = 0;
  for (int step = 0; step < kSteps; ++step) {
    const RoundPhase phase = session().RoundPhase;
    const std::string broken = Step();
    ASSERT_TRUE(broken.empty()) << "seed " << seed() << ", step " << step << ", " << event() << ": "
                                << broken;
    rounds +=
        phase == RoundPhase::PhaseCollecting && session().RoundPhase == RoundPhase::PhaseBetting;
  }
  // A run that never got past the deal would have judged little.
  EXPECT_GT(rounds, 50) << "seed " << seed();

  QTimer::singleShot(0, &window, [this] { Find<QAction>("MENU_END").trigger(); });
  // Should the end not come, the test fails instead of waiting for ever.
  QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Running("tvv"));
  EXPECT_FALSE(Running("Timer1"));
  const Snapshot ended = Take();
  for (const char* button : kButtons) QTest::mouseClick(&Button(button), Qt::LeftButton);
  Find<QAction>("MENU_NEW").trigger();
  Tick("Timer1");
  Tick("tvv");
  EXPECT_TRUE(Take() == ended) << "a handler ran after END";
}

}  // namespace
}  // namespace vortane::testing
