#pragma once

#include <X11/keysym.h>
#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/card.h"
#include "core/card_names.h"
#include "core/paytable.h"
#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/notification_listener.h"
#include "tests/support/servers/orca_session.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"

namespace vortane::testing {

// What a screen reader says of the table, as patterns. Orca names a button by its role: "push
// button" in Orca 43, plain "button" in Orca 48.
inline const std::string kButton = " (push )?button";
// Any one of the names, as a pattern.
inline std::string EitherOf(const std::vector<std::string>& names) {
  std::string pattern;
  for (const std::string& name : names) pattern += (pattern.empty() ? "(" : "|") + name;
  return pattern + ")";
}
// A card's name and a hand's, as the game names them: any card of the deck, any row of the
// paytable, the longer names first so that "straight flush" is never taken for "straight".
inline std::string CardPattern() {
  std::vector<std::string> ranks;
  std::vector<std::string> suits;
  for (int rank = 0; rank < kRanksPerSuit; ++rank) {
    const std::string name = CardName(CodeOf(Suit::Clubs, static_cast<Rank>(rank)));
    ranks.push_back(name.substr(0, name.find(' ')));
  }
  for (Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades}) {
    const std::string name = CardName(CodeOf(suit, Rank::Ace));
    suits.push_back(name.substr(name.rfind(' ') + 1));
  }
  return EitherOf(ranks) + " of " + EitherOf(suits);
}
inline std::string HandPattern() {
  std::vector<std::string> names;
  for (const PaytableRow& row : kPaytable) names.emplace_back(row.spoken_name);
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return EitherOf(names);
}
inline const std::string kCard = CardPattern();
inline const std::string kHand = HandPattern();
// One card or more, as a draw names those it kept and those it brought.
inline const std::string kCards = kCard + "(, " + kCard + ")*";
// What a draw won, as its message ends.
inline const std::string kOutcome = "(no win|" + kHand + ", win ([0-9]+))";
// The hand asked for with H: five cards in order, each held or not, and what they make.
inline const std::string kHandFact =
    "((" + kCard + ") (held|not held)(, )?){5}\\.\\s+(no hand|no win|" + kHand + "(, win [0-9]+)?)";

// The cards named in a text, in order.
inline std::vector<std::string> CardsIn(const std::string& text) {
  const std::regex card(kCard);
  std::vector<std::string> cards;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), card); it != std::sregex_iterator();
       ++it) {
    cards.push_back(it->str());
  }
  return cards;
}

// The first part of a text that matches, or nothing.
inline std::string FirstMatch(const std::string& text, const std::regex& pattern) {
  std::smatch found;
  return std::regex_search(text, found, pattern) ? found.str() : std::string();
}

// Presses a key, then lets the given time pass before the next one: the player's pace. Keys
// pressed with no time between them would reach the table as a key held down.
inline void PressThenWait(XSession& session, unsigned long key, std::chrono::milliseconds pause) {
  session.PressKey(key);
  std::this_thread::sleep_for(pause);
}

// Orca starts slowly on a loaded machine; its start is waited for long, but well within the
// time a test may take.
inline constexpr std::chrono::milliseconds kOrcaStart = std::chrono::seconds(30);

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
    const std::vector<XWindowId> before = session.MappedTopLevels();
    session.PressKey(letter, {XK_Alt_L});
    return session.WaitUntil([&] { return session.ShowsANewTopLevel(before); });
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

// The table with Orca itself, its speech written down: what a player hears.
class HeardByOrca : public AccessibleDesktop {
 protected:
  // Orca first, as a player starts it: Qt turns accessibility on because a screen reader runs.
  void StartOrcaAndTable(VoicePace pace, std::chrono::milliseconds orca_patience = kPatience,
                         EnvironmentChanges table_environment = {}) {
    if (!OrcaSession::Installed()) GTEST_SKIP() << "Orca is not installed";
    orca = std::make_unique<OrcaSession>(bus, pace, orca_patience);
    ASSERT_TRUE(orca->Started()) << orca->DebugLogTail();
    StartTable(std::move(table_environment));
  }
  // The same, until Orca has said where the keyboard starts: on DRAW.
  void StartOrcaAndTableOnDraw(VoicePace pace, std::chrono::milliseconds orca_patience,
                               EnvironmentChanges table_environment = {}) {
    StartOrcaAndTable(pace, orca_patience, std::move(table_environment));
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(HeardSince(0, std::regex("DRAW" + kButton))) << orca->DebugLogTail();
  }
  void TearDown() override {
    if (orca) std::cout << "Orca said:\n" << orca->Spoken() << std::endl;
    // What the accessibility library keeps of the table goes with it.
    if (joined_) atspi_exit();
  }

  // Everything Orca said since the mark, on one line.
  std::string SaidSince(std::size_t mark) {
    std::string said = orca->Spoken().substr(mark);
    for (char& c : said) c = c == '\n' ? ' ' : c;
    return said;
  }
  // Waits until Orca has said something that matches since the mark.
  bool HeardSince(std::size_t mark, const std::regex& pattern,
                  std::chrono::milliseconds timeout = kPatience) {
    return orca->WaitToHear(
        [&](const std::string&) { return std::regex_search(SaidSince(mark), pattern); }, timeout);
  }
  // Presses a key and waits until Orca has said something that matches, since the key.
  bool Hears(unsigned long key, const std::regex& pattern,
             const std::vector<unsigned long>& modifiers = {}) {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(key, modifiers);
    return HeardSince(mark, pattern);
  }

  // Clicks the middle of the table's object of this role and name, found on the bus as a screen
  // reader finds it.
  bool ClickOn(AtspiRole role, const std::string& name) {
    if (!joined_) {
      bus.JoinFromThisProcess();
      if (atspi_init() > 1) return false;
      joined_ = true;
    }
    AtspiAccessible* application = FindApplication("vortane");
    if (application == nullptr) return false;
    AtspiAccessible* object = FindDescendant(application, role, name);
    g_object_unref(application);
    if (object == nullptr) return false;
    AtspiComponent* component = atspi_accessible_get_component_iface(object);
    AtspiRect* box = component != nullptr
                         ? atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr)
                         : nullptr;
    if (box != nullptr) session.Click({box->x + box->width / 2, box->y + box->height / 2});
    g_free(box);
    if (component != nullptr) g_object_unref(component);
    g_object_unref(object);
    return box != nullptr;
  }
  // Opens a menu of the menu bar and chooses an item with the mouse, as a player who sees the
  // table does.
  bool ChooseWithTheMouse(const std::string& menu, AtspiRole role, const std::string& item) {
    const std::vector<XWindowId> before = session.MappedTopLevels();
    return ClickOn(ATSPI_ROLE_MENU_ITEM, menu) &&
           session.WaitUntil([&] { return session.ShowsANewTopLevel(before); }) &&
           ClickOn(role, item);
  }

  std::unique_ptr<OrcaSession> orca;

 private:
  bool joined_ = false;
};

}  // namespace vortane::testing
