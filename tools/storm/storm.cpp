#include "tools/storm/storm.h"

#include <X11/keysym.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <thread>

#include "tests/support/servers/table_on_desktop.h"
#include "ui/layout.h"

namespace vortane::storm {
namespace {

using namespace std::chrono_literals;
using testing::Point;
using testing::Rect;

// Within this a table at rest answers, even under the sanitizers and a slow key listener.
constexpr auto kAnswer = 8s;
// A table that has not answered is asked again for this long before it counts as stuck for good.
constexpr auto kSecondChance = 30s;
constexpr auto kEnd = 20s;
// Longer than Qt holds a key for a listener that does not answer.
constexpr auto kKeysLand = 400ms;
constexpr int kActionsBetweenProbes = 25;
// Of this many actions, one is END: a game of some hundreds of actions.
constexpr int kEndOneIn = 1500;
constexpr int kStacksPerDesk = 4;

struct KeyChoice {
  unsigned long keysym;
  std::vector<unsigned long> modifiers;
  const char* label;
};

const std::vector<KeyChoice> kKeys = {{XK_space, {}, "Space"},
                                      {XK_space, {}, "Space"},
                                      {XK_Return, {}, "Return"},
                                      {XK_Tab, {}, "Tab"},
                                      {XK_Tab, {XK_Shift_L}, "Shift+Tab"},
                                      {XK_1, {}, "1"},
                                      {XK_2, {}, "2"},
                                      {XK_3, {}, "3"},
                                      {XK_4, {}, "4"},
                                      {XK_5, {}, "5"},
                                      {XK_c, {}, "C"},
                                      {XK_h, {}, "H"},
                                      {XK_p, {}, "P"},
                                      {XK_r, {}, "R"},
                                      {XK_Escape, {}, "Escape"},
                                      {XK_F1, {}, "F1"},
                                      {XK_g, {XK_Alt_L}, "Alt+G"},
                                      {XK_o, {XK_Alt_L}, "Alt+O"},
                                      {XK_h, {XK_Alt_L}, "Alt+H"},
                                      {XK_n, {}, "N"},
                                      {XK_v, {}, "V"},
                                      {XK_Down, {}, "Down"},
                                      {XK_Up, {}, "Up"},
                                      {XK_Left, {}, "Left"},
                                      {XK_Right, {}, "Right"}};

}  // namespace

volatile std::sig_atomic_t stop_requested = 0;

Storm::Storm(Desk& desk, std::uint32_t seed, std::filesystem::path folder)
    : desk_(desk), random_(seed), folder_(std::move(folder)) {}

void Storm::Key(unsigned long keysym, const std::vector<unsigned long>& modifiers,
                const char* label) {
  desk_.Did(label);
  desk_.session.PressKey(keysym, modifiers);
}

void Storm::ClickAt(Point at, const char* label) {
  std::ostringstream line;
  line << "click " << label << " at " << at;
  desk_.Did(line.str());
  desk_.session.Click(at);
}

// Lets the desktop's events in for a while: the pause of a quick hand.
void Storm::Rest(int most_ms) {
  desk_.session.WaitUntil([] { return false; }, std::chrono::milliseconds(10 + Below(most_ms)));
}

Point Storm::OnFelt(int x_twips, int y_twips) {
  const Rect client = desk_.session.ClientRect(desk_.table);
  return {client.x + Px(x_twips), client.Bottom() - testing::kFeltHeight + Px(y_twips)};
}

Point Storm::InsideOf(Rect area) {
  return {area.x + 2 + Below(std::max(1, area.width - 4)),
          area.y + 2 + Below(std::max(1, area.height - 4))};
}

void Storm::Act(Tally& tally) {
  ++tally.actions;
  testing::XSession& session = desk_.session;
  if (Below(kEndOneIn) == 0) return End(tally);
  const int choice = Below(100);
  if (choice < 50) {
    const KeyChoice& key = kKeys[static_cast<std::size_t>(Below(static_cast<int>(kKeys.size())))];
    Key(key.keysym, key.modifiers, key.label);
  } else if (choice < 62) {
    const int slot = Below(kTableSlots);
    const layout::Box card = layout::CardBox(slot);
    ClickAt(OnFelt(card.left + card.width / 2, card.top + card.height / 2), "card");
  } else if (choice < 72) {
    const layout::Box buttons[] = {layout::kBetup.box, layout::kBETDOWN.box, layout::kDRAW.box};
    const layout::Box button = buttons[Below(3)];
    ClickAt(OnFelt(button.left + button.width / 2, button.top + button.height / 2), "button");
  } else if (choice < 78) {
    const Rect client = session.ClientRect(desk_.table);
    const int bar = client.height - testing::kFeltHeight;
    ClickAt({client.x + 4 + Below(180), client.y + std::max(1, bar / 2)}, "menu bar");
  } else if (choice < 84) {
    // Into a menu's list or a page that is open now, wherever the hand lands.
    std::vector<XWindowId> shown;
    for (const XWindowId window : session.MappedTopLevels()) {
      if (std::find(at_rest_.begin(), at_rest_.end(), window) == at_rest_.end()) {
        shown.push_back(window);
      }
    }
    if (shown.empty()) return Key(XK_space, {}, "Space");
    ClickAt(InsideOf(session.OuterRect(
                shown[static_cast<std::size_t>(Below(static_cast<int>(shown.size())))])),
            "open window");
  } else if (choice < 89) {
    Key(XK_h, {XK_Alt_L}, "Alt+H");
    Rest(150);
    if (Below(2) == 0) {
      Key(XK_p, {}, "P (POKERHELP)");
    } else {
      Key(XK_v, {}, "V (VERSION)");
    }
  } else if (choice < 93) {
    const std::vector<XWindowId> pages = desk_.OpenPages();
    if (pages.empty()) return Key(XK_Return, {}, "Return");
    desk_.Did("close box of a page");
    session.AskToClose(pages[static_cast<std::size_t>(Below(static_cast<int>(pages.size())))]);
  } else if (choice < 98) {
    Key(XK_o, {XK_Alt_L}, "Alt+O");
    Rest(150);
    if (Below(2) == 0) Key(XK_Down, {}, "Down");
    Key(XK_Return, {}, "Return (an option)");
  } else {
    Key(XK_g, {XK_Alt_L}, "Alt+G");
    Rest(150);
    Key(XK_n, {}, "N (NEW_GAME)");
  }
  Rest(60);
}

std::string Storm::Probe() {
  testing::XSession& session = desk_.session;
  desk_.Did("-- probe");
  const auto bound = std::chrono::duration_cast<std::chrono::milliseconds>(kAnswer);
  // The keys held for the listener land first: a page that a late letter opens is then open.
  session.WaitUntil([] { return false; }, kKeysLand);
  for (int round = 0; round < 3 && !desk_.OpenPages().empty(); ++round) {
    // OK has the keyboard of a page that has it, and Return presses it at once, where Space
    // would need its press and its release both to reach it; the close box serves where no page
    // has the keyboard.
    if (desk_.FocusOnAPage()) {
      session.PressKey(XK_Return);
    } else {
      for (const XWindowId page : desk_.OpenPages()) session.AskToClose(page);
    }
    session.WaitUntil([&] { return desk_.OpenPages().empty(); }, bound / 3);
  }
  if (!desk_.OpenPages().empty()) return "a page did not close";
  for (int round = 0; round < 3 && session.KeyboardGrabbed(); ++round) {
    session.PressKey(XK_Escape);
    session.WaitUntil([&] { return !session.KeyboardGrabbed(); }, bound / 3);
  }
  if (session.KeyboardGrabbed()) return "a menu kept the keyboard after three Escapes";
  if (session.KeyboardFocus() != desk_.table) {
    // The bare cloth left of the banner: under every window manager here a click there, or the
    // pointer resting there under twm, gives the table the keyboard.
    session.Click(OnFelt(300, 3000));
    if (!session.WaitUntil([&] { return session.KeyboardFocus() == desk_.table; }, bound)) {
      return "the table did not take the keyboard";
    }
  }
  const std::vector<XWindowId> before = session.MappedTopLevels();
  const long maps_before = desk_.maps_seen;
  // X may give the table the keyboard before the game has heard so; an access key then finds no
  // active window and is lost, as a player's would be. A table that answers the second is not
  // stuck.
  bool opened = false;
  for (int attempt = 0; attempt < 2 && !opened; ++attempt) {
    Rest(500);
    session.PressKey(XK_g, {XK_Alt_L});
    opened = session.WaitUntil(
        [&] { return session.ShowsANewTopLevel(before) && session.KeyboardGrabbed(); }, bound / 2);
  }
  if (!opened) {
    return desk_.maps_seen > maps_before ? "Alt+G twice showed a window that did not stay open"
                                         : "Alt+G twice opened no menu";
  }
  session.PressKey(XK_Escape);
  if (!session.WaitUntil(
          [&] { return !session.ShowsANewTopLevel(before) && !session.KeyboardGrabbed(); },
          bound)) {
    return "Escape did not close the GAME menu";
  }
  at_rest_ = session.MappedTopLevels();
  return {};
}

void Storm::Stuck(const std::string& why, Tally& tally) {
  ++tally.stuck;
  ++captures_;
  const std::filesystem::path where =
      folder_ / (testing::NameOf(desk_.window_manager) + "-" + std::to_string(captures_));
  const std::string seen = Capture(desk_, why, where, captures_ <= kStacksPerDesk);
  const auto captured = std::chrono::steady_clock::now();
  std::string again = why;
  while (!again.empty() && std::chrono::steady_clock::now() < captured + kSecondChance) {
    again = Probe();
  }
  const auto later =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - captured);
  const std::string finding =
      testing::NameOf(desk_.window_manager) + " after " + std::to_string(tally.actions) +
      " actions: " + why + "; " + seen +
      (again.empty() ? "; answered again " + std::to_string(later.count()) + " s later"
                     : "; still stuck") +
      " (" + where.string() + ")";
  std::cout << finding << std::endl;
  tally.findings.push_back(finding);
  if (again.empty()) {
    ++tally.recovered;
  } else {
    Restart(tally);
  }
}

void Storm::End(Tally& tally) {
  if (const std::string why = Probe(); !why.empty()) return Stuck(why, tally);
  desk_.Did("END from the GAME menu");
  desk_.session.PressKey(XK_g, {XK_Alt_L});
  Rest(150);
  desk_.session.PressKey(XK_e);
  if (!desk_.vortane->WaitForExit(kEnd)) {
    ++tally.unended;
    Stuck("END from the menu did not end the game", tally);
  }
  Restart(tally);
}

void Storm::Restart(Tally& tally) {
  desk_.vortane->Process().Stop(2s);
  ++tally.games;
  if (!desk_.StartGame()) {
    std::cout << testing::NameOf(desk_.window_manager) << ": the game did not start again\n"
              << desk_.vortane->StandardError() << std::endl;
  }
  // Only windows that the game opens since are clicked into, never the window manager's own.
  at_rest_ = desk_.session.MappedTopLevels();
}

void Storm::Run(long actions, Tally& tally) {
  at_rest_ = desk_.session.MappedTopLevels();
  const long last = tally.actions + actions;
  while (tally.actions < last && stop_requested == 0) {
    if (const auto code = desk_.vortane->WaitForExit(0ms)) {
      // END or its menu's other items, chosen by a random key or click.
      if (*code == 0) {
        Restart(tally);
        continue;
      }
      ++tally.died;
      const std::string errors = desk_.vortane->StandardError();
      const std::string finding = testing::NameOf(desk_.window_manager) + " after " +
                                  std::to_string(tally.actions) + " actions: the game ended with " +
                                  std::to_string(*code) + ": " +
                                  errors.substr(errors.size() > 2000 ? errors.size() - 2000 : 0);
      std::cout << finding << std::endl;
      tally.findings.push_back(finding);
      Restart(tally);
    }
    if (tally.actions % kActionsBetweenProbes == 0) {
      ++tally.probes;
      if (const std::string why = Probe(); !why.empty()) Stuck(why, tally);
    }
    Act(tally);
  }
}

}  // namespace vortane::storm
