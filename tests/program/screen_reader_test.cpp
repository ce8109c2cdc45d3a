#include <X11/keysym.h>
#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/servers/accessible_desktop.h"
#include "tests/support/servers/fixed_clock.h"
#include "tests/support/servers/notification_listener.h"
#include "tests/support/servers/orca_session.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"

namespace vortane::testing {
namespace {

// The five cards of a deal in order, and the hand they make if any.
const std::regex kDeal("(" + kCard + ")(, " + kCard + "){4}(\\. " + kHand + ")?");
// The cards a draw kept and those it brought, or that it kept all, and what the final hand won.
const std::string kCards = kCard + "(, " + kCard + ")*";
const std::regex kDraw("(kept (none|" + kCards + ")\\. drew " + kCards +
                       "|kept all five cards)\\. (no win|" + kHand + ", win ([0-9]+))");
const std::regex kNextRound("(credit [0-9]+\\. )?next round ready, bet 1, credit [0-9]+");

// From Qt 6.8 the table announces its messages, and Orca says them as they are; before, they are
// notifications, which Orca says after the word "notification".
#ifdef VORTANE_QT_ANNOUNCES
constexpr bool kQtAnnounces = true;
#else
constexpr bool kQtAnnounces = false;
#endif
const std::string kNotice = kQtAnnounces ? "" : "notification ";

// Whether UTF-8 text holds a character of the Japanese scripts, which an English voice can only
// call "Japanese letter": kana, kanji, their punctuation and the full- and half-width forms.
bool HoldsJapanese(const std::string& text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Every such character takes three bytes, led by 0xE3 to 0xE9 or by 0xEF 0xBC to 0xBF.
    if (lead < 0xE3 || lead > 0xEF || at + 2 >= text.size()) continue;
    const char32_t c = ((lead & 0x0Fu) << 12) |
                       ((static_cast<unsigned char>(text[at + 1]) & 0x3Fu) << 6) |
                       (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF00 && c <= 0xFFEF)) {
      return true;
    }
  }
  return false;
}

bool Matches(const std::string& text, const std::regex& pattern) {
  return std::regex_match(text, pattern);
}

// What a draw won, from its words.
int WinOf(const std::string& draw) {
  std::smatch parts;
  if (!std::regex_match(draw, parts, kDraw) || !parts[parts.size() - 1].matched) return 0;
  return std::stoi(parts[parts.size() - 1].str());
}

// A count-up of more than this many credits would outlast the test; such a win is added at once.
constexpr int kLongestCountUp = 100;

// The notifications of the table, heard on the bus as a screen reader hears them.
class HeardOnTheBus : public AccessibleDesktop {
 protected:
  void SetUp() override {
    bus.JoinFromThisProcess();
    listener = std::make_unique<NotificationListener>();
    ASSERT_TRUE(listener->Listening());
    StartTable({{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
  }

  // Presses a key and waits for the one notification it brings.
  std::string NoticeAfter(unsigned long key, const std::vector<unsigned long>& modifiers = {}) {
    const std::size_t before = listener->Heard().size();
    session.PressKey(key, modifiers);
    if (!listener->WaitUntil([&] { return listener->Heard().size() > before; })) return "<none>";
    return listener->Heard().back();
  }

  std::unique_ptr<NotificationListener> listener;
};

TEST_F(HeardOnTheBus, TellsTheBetTheDealAHoldTheDrawAndTheNextRound) {
  session.PressKey(XK_Tab);
  EXPECT_EQ(NoticeAfter(XK_space), "bet 2, credit 48");
  session.PressKey(XK_Tab, {XK_Shift_L});
  const std::string deal = NoticeAfter(XK_space);
  EXPECT_TRUE(Matches(deal, kDeal)) << deal;
  const std::string first_card = deal.substr(0, deal.find(','));
  EXPECT_EQ(NoticeAfter(XK_1), first_card + ", held; holding " + first_card);
  EXPECT_EQ(NoticeAfter(XK_1), first_card + ", not held; holding nothing");
  NoticeAfter(XK_1);
  const std::string draw = NoticeAfter(XK_space);
  EXPECT_TRUE(Matches(draw, kDraw)) << draw;

  const bool counted_up = WinOf(draw) > 0 && WinOf(draw) <= kLongestCountUp;
  if (WinOf(draw) > kLongestCountUp) {
    const std::size_t chosen = listener->Heard().size();
    SwitchCountUpOff();
    ASSERT_TRUE(listener->WaitUntil([&] {
      return listener->Heard().size() > chosen && listener->Heard().back() == "Count_OFF checked";
    }));
  }
  const std::size_t before = listener->Heard().size();
  session.PressKey(XK_space);
  ASSERT_TRUE(listener->WaitUntil([&] {
    return listener->Heard().size() > before && Matches(listener->Heard().back(), kNextRound);
  })) << listener->Heard().back();
  // Once, however many credits the count-up added, after the count-up's start.
  EXPECT_EQ(listener->Heard().size(), before + (counted_up ? 2 : 1));
  if (counted_up) {
    EXPECT_EQ(listener->Heard()[before].rfind("counting up " + std::to_string(WinOf(draw)), 0), 0u)
        << listener->Heard()[before];
  }
  if (WinOf(draw) > 0) {
    EXPECT_EQ(listener->Heard().back().rfind("credit ", 0), 0u);
  }
}

// The options are check boxes, so that a screen reader says "not checked" of one that is off.
TEST_F(HeardOnTheBus, OffersTheOptionsAsCheckBoxes) {
  ASSERT_TRUE(OpenMenu(XK_o));
  AtspiAccessible* application = FindApplication("vortane");
  ASSERT_NE(application, nullptr);
  for (const char* option : {"sound off", "count off"}) {
    AtspiAccessible* item = FindDescendant(application, ATSPI_ROLE_CHECK_BOX, option);
    ASSERT_NE(item, nullptr) << option;
    EXPECT_FALSE(HasState(item, ATSPI_STATE_CHECKED)) << option;
    g_object_unref(item);
  }
  g_object_unref(application);
}

// Orca itself, with its speech written down: what a player hears in a round.
class HeardFromOrca : public HeardByOrca {
 protected:
  void SetUp() override { StartOrcaAndTable(VoicePace::Instant, kPatience, TableEnvironment()); }
  virtual EnvironmentChanges TableEnvironment() { return {}; }
};

TEST_F(HeardFromOrca, SpeaksTheBetACardAHoldAndTheOutcomeOfADraw) {
  ASSERT_TRUE(orca->WaitToHear([](const std::string& spoken) {
    return std::regex_search(spoken, std::regex("DRAW" + kButton));
  })) << orca->DebugLogTail();
  EXPECT_TRUE(Hears(XK_Tab, std::regex("BET UP" + kButton)));
  EXPECT_TRUE(Hears(XK_space, std::regex(kNotice + "bet 2, credit 48")));
  EXPECT_TRUE(Hears(XK_Tab, std::regex("DRAW" + kButton), {XK_Shift_L}));
  EXPECT_TRUE(Hears(XK_space, std::regex(kNotice + kCard)));
  EXPECT_TRUE(Hears(XK_1, std::regex(kCard + ", held; holding " + kCard)));
  EXPECT_TRUE(Hears(XK_space, std::regex(kNotice + "kept .*(no win|win [0-9]+)")));
  // Announcements come without a word of noise before them.
  if (kQtAnnounces) {
    EXPECT_EQ(orca->Spoken().find("notification"), std::string::npos);
  }
}

// The menu hands the keyboard back to where it was, so the next Space plays.
TEST_F(HeardFromOrca, NewGameChosenWhileDrawHadTheFocusLeavesSpaceDealing) {
  ASSERT_TRUE(orca->WaitToHear([](const std::string& spoken) {
    return std::regex_search(spoken, std::regex("DRAW" + kButton));
  })) << orca->DebugLogTail();
  ASSERT_TRUE(OpenMenu(XK_g));
  EXPECT_TRUE(Hears(XK_n, std::regex("new game, bet 1, credit [0-9]+")));
  EXPECT_TRUE(Hears(XK_space, kDeal));
}

// A player who chose Count_OFF before: every win is added at once. The cards are dealt by a clock
// stopped at noon, whose five rounds at bet 10, holding nothing, win nothing.
constexpr int kNoon = 12 * 3600;
class HeardFromOrcaWithoutCountUp : public HeardFromOrca {
 protected:
  EnvironmentChanges TableEnvironment() override {
    const std::filesystem::path config = bus.Folder() / "player-config";
    std::filesystem::create_directories(config);
    std::ofstream(config / "ZRW38204.conf") << "[VORTANE]\nCOUNT=1\n";
    EnvironmentChanges environment = ClockStoppedAt(DealtAt());
    environment["XDG_CONFIG_HOME"] = config.string();
    return environment;
  }
  virtual int DealtAt() { return kNoon; }
};

// Rounds at bet 10 until no credit is left; then Space on the locked table says so, and how to
// begin a new game. The rounds' bound holds however the deals turn out.
TEST_F(HeardFromOrcaWithoutCountUp, SaysAtSpaceThatALockedTableIsLocked) {
  ASSERT_TRUE(orca->WaitToHear([](const std::string& spoken) {
    return std::regex_search(spoken, std::regex("DRAW" + kButton));
  })) << orca->DebugLogTail();
  bool locked = false;
  bool credit_left = true;
  for (int round = 0; round < 40 && !locked; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (credit_left) {
      ASSERT_TRUE(Hears(XK_Tab, std::regex("BET UP" + kButton)));
      // Each bet heard before the next: Orca drops what it has not yet said at every key.
      for (int bet = 2; bet <= 10 && credit_left; ++bet) {
        const std::size_t mark = orca->Spoken().size();
        session.PressKey(XK_space);
        ASSERT_TRUE(HeardSince(mark, std::regex("bet " + std::to_string(bet) + ", credit [0-9]+")))
            << "bet " << bet;
        const std::string heard = SaidSince(mark);
        credit_left = !std::regex_search(heard, std::regex("credit 0\\b"));
      }
      ASSERT_TRUE(Hears(XK_Tab, std::regex("DRAW" + kButton), {XK_Shift_L}));
    }
    ASSERT_TRUE(Hears(XK_space, kDeal));
    ASSERT_TRUE(Hears(XK_space, std::regex("no win|win [0-9]+")));
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_space);
    ASSERT_TRUE(HeardSince(mark, std::regex("next round ready|no credits left")));
    const std::string over = SaidSince(mark);
    locked = over.find("no credits left") != std::string::npos;
    credit_left = !std::regex_search(over, std::regex("credit 0\\b"));
  }
  ASSERT_TRUE(locked);
  EXPECT_TRUE(Hears(XK_space, std::regex("table is locked.*NEW_GAME")));
  EXPECT_TRUE(Hears(XK_Return, std::regex("table is locked.*NEW_GAME")));
}

// Dealt by a clock stopped at 1:00:01, the first hand drawn whole, holding nothing, makes three
// of a kind: a win that Count_OFF adds at once, so C has nothing still to count, neither then nor
// after NEW_GAME.
class HeardFromOrcaWinningWithoutCountUp : public HeardFromOrcaWithoutCountUp {
 protected:
  int DealtAt() override { return 3601; }
};

TEST_F(HeardFromOrcaWinningWithoutCountUp, TellsNoCreditsStillToCountAfterAWinAddedAtOnce) {
  ASSERT_TRUE(orca->WaitToHear([](const std::string& spoken) {
    return std::regex_search(spoken, std::regex("DRAW" + kButton));
  })) << orca->DebugLogTail();
  ASSERT_TRUE(Hears(XK_space, kDeal));
  ASSERT_TRUE(Hears(XK_space, std::regex("three of a kind, win [0-9]+")));
  ASSERT_TRUE(Hears(XK_space, std::regex("next round ready")));
  const std::regex credit_and_bet("credit [0-9]+, bet 1(, [0-9]+ credits? still to count)?");
  for (const char* when : {"after the win", "after a new game"}) {
    SCOPED_TRACE(when);
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_c);
    ASSERT_TRUE(HeardSince(mark, credit_and_bet)) << SaidSince(mark);
    EXPECT_EQ(SaidSince(mark).find("still to count"), std::string::npos) << SaidSince(mark);
    if (std::string_view(when) == "after the win") {
      ASSERT_TRUE(OpenMenu(XK_g));
      ASSERT_TRUE(Hears(XK_n, std::regex("new game, bet 1, credit [0-9]+")));
    }
  }
}

// The help page is Japanese on the screen; all Orca says of it is English.
TEST_F(HeardFromOrca, ReadsTheHelpPageInEnglishOnly) {
  ASSERT_TRUE(orca->WaitToHear([](const std::string& spoken) {
    return std::regex_search(spoken, std::regex("DRAW" + kButton));
  })) << orca->DebugLogTail();
  const std::size_t mark = orca->Spoken().size();
  ASSERT_TRUE(OpenMenu(XK_h));
  EXPECT_TRUE(Hears(XK_p, std::regex("Vortane help, version.*one at a time is tiresome")));
  const std::string said = SaidSince(mark);
  EXPECT_FALSE(HoldsJapanese(said)) << said;
  EXPECT_FALSE(HoldsJapanese(orca->Spoken()));
}

}  // namespace
}  // namespace vortane::testing
