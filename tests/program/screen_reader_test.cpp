#include <X11/keysym.h>
#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/notification_listener.h"
#include "tests/support/servers/orca_session.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"

namespace vortane::testing {
namespace {

// Orca names a button by its role: "push button" in Orca 43, plain "button" in Orca 48.
const std::string kButton = " (push )?button";
const std::string kCard =
    "(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king) of "
    "(clubs|diamonds|hearts|spades)";
const std::string kHand =
    "(royal flush|straight flush|four of a kind|full house|flush|straight|three of a kind|"
    "two pair|one pair)";
// The five cards of a deal in order, and the hand they make if any.
const std::regex kDeal("(" + kCard + ")(, " + kCard + "){4}(\\. " + kHand + ")?");
// The cards a draw brought, or none, and what the final hand won.
const std::regex kDraw("(drew " + kCard + "(, " + kCard + ")*|kept all five cards)\\. (no win|" +
                       kHand + ", win ([0-9]+))");
const std::regex kNextRound("(credit [0-9]+\\. )?next round ready, bet 1, credit [0-9]+");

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

// The built program under openbox on a desktop with an accessibility bus, as a player with a
// screen reader has it.
class AccessibleDesktop : public ::testing::Test {
 protected:
  void StartTable(EnvironmentChanges extra = {}) {
    ASSERT_FALSE(bus.Address().empty()) << "no session bus";
    EnvironmentChanges environment = bus.Environment();
    for (auto& [name, value] : extra) environment[name] = value;
    vortane.emplace(&session, VortaneRun{{}, environment});
    table = session.WaitForWindow(kTableTitle).value_or(0);
    ASSERT_NE(table, 0u) << vortane->StandardError();
    ASSERT_TRUE(session.WaitUntil([&] { return session.ActiveWindow() == table; }));
  }
  // Opens a menu by its access letter and waits until its list shows.
  bool OpenMenu(unsigned long letter) {
    const std::size_t before = session.MappedTopLevels().size();
    session.PressKey(letter, {XK_Alt_L});
    return session.WaitUntil([&] { return session.MappedTopLevels().size() > before; });
  }
  // OPT(O), then the second item, Count_OFF: a win is then added at once.
  void SwitchCountUpOff() {
    ASSERT_TRUE(OpenMenu(XK_o));
    session.PressKey(XK_Down);
    session.PressKey(XK_Return);
  }

  XSession session{WindowManager::Openbox};
  AccessibilityBus bus{session};
  std::optional<VortaneProcess> vortane;
  XWindowId table = 0;
};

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
  EXPECT_EQ(NoticeAfter(XK_1), first_card + ", held");
  EXPECT_EQ(NoticeAfter(XK_1), first_card + ", not held");
  NoticeAfter(XK_1);
  const std::string draw = NoticeAfter(XK_space);
  EXPECT_TRUE(Matches(draw, kDraw)) << draw;

  if (WinOf(draw) > kLongestCountUp) SwitchCountUpOff();
  const std::size_t before = listener->Heard().size();
  session.PressKey(XK_space);
  ASSERT_TRUE(listener->WaitUntil([&] {
    return listener->Heard().size() > before && Matches(listener->Heard().back(), kNextRound);
  })) << listener->Heard().back();
  // Once, however many credits the count-up added.
  EXPECT_EQ(listener->Heard().size(), before + 1);
  if (WinOf(draw) > 0) {
    EXPECT_EQ(listener->Heard().back().rfind("credit ", 0), 0u);
  }
}

// The options are check boxes, so that a screen reader says "not checked" of one that is off.
TEST_F(HeardOnTheBus, OffersTheOptionsAsCheckBoxes) {
  ASSERT_TRUE(OpenMenu(XK_o));
  AtspiAccessible* application = FindApplication("vortane");
  ASSERT_NE(application, nullptr);
  for (const char* option : {"Sound_OFF", "Count_OFF"}) {
    AtspiAccessible* item = FindDescendant(application, ATSPI_ROLE_CHECK_BOX, option);
    ASSERT_NE(item, nullptr) << option;
    EXPECT_FALSE(HasState(item, ATSPI_STATE_CHECKED)) << option;
    g_object_unref(item);
  }
  g_object_unref(application);
}

// Orca itself, with its speech written down: what a player hears in a round.
class HeardFromOrca : public AccessibleDesktop {
 protected:
  void SetUp() override {
    if (!OrcaSession::Installed()) GTEST_SKIP() << "Orca is not installed";
    orca = std::make_unique<OrcaSession>(bus);
    ASSERT_TRUE(orca->Started()) << orca->DebugLogTail();
    // As a player starts it: Qt turns accessibility on because a screen reader runs.
    StartTable();
  }
  void TearDown() override {
    if (orca) std::cout << "Orca said:\n" << orca->Spoken() << std::endl;
  }

  // Everything Orca said since the mark, on one line.
  std::string SaidSince(std::size_t mark) {
    std::string said = orca->Spoken().substr(mark);
    for (char& c : said) c = c == '\n' ? ' ' : c;
    return said;
  }
  // Presses a key and waits until Orca has said something that matches, since the key.
  bool Hears(unsigned long key, const std::regex& pattern,
             const std::vector<unsigned long>& modifiers = {}) {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(key, modifiers);
    return orca->WaitToHear(
        [&](const std::string&) { return std::regex_search(SaidSince(mark), pattern); });
  }

  std::unique_ptr<OrcaSession> orca;
};

TEST_F(HeardFromOrca, SpeaksTheBetACardAHoldAndTheOutcomeOfADraw) {
  ASSERT_TRUE(orca->WaitToHear([](const std::string& spoken) {
    return std::regex_search(spoken, std::regex("DRAW" + kButton));
  })) << orca->DebugLogTail();
  EXPECT_TRUE(Hears(XK_Tab, std::regex("BET UP" + kButton)));
  EXPECT_TRUE(Hears(XK_space, std::regex("notification bet 2, credit 48")));
  EXPECT_TRUE(Hears(XK_Tab, std::regex("DRAW" + kButton), {XK_Shift_L}));
  EXPECT_TRUE(Hears(XK_space, std::regex("notification " + kCard)));
  EXPECT_TRUE(Hears(XK_1, std::regex(kCard + ", held")));
  EXPECT_TRUE(
      Hears(XK_space, std::regex("notification (drew|kept all five cards).*(no win|win [0-9]+)")));
}

}  // namespace
}  // namespace vortane::testing
