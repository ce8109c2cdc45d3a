#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/version.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"
#include "ui/twips.h"

namespace vortane::testing {

inline constexpr char kHelpTitle[] = "VORTANE  HELP";
inline const std::string kVersionTitle = std::string("VORTANE V") + kVersion;
// The table's cloth, below the menu bar, in pixels.
inline constexpr int kFeltWidth = 455;
inline constexpr int kFeltHeight = 343;

// The outer top-left corner that centres a window of this outer size on the screen: along each
// side half the difference in whole twips, truncated toward zero.
inline Point CentredPlace(ScreenSize screen, Rect outer) {
  const auto centred_edge = [](int screen_side, int outer_side) {
    return (screen_side - outer_side) * kTwipsPerPixel / 2 / kTwipsPerPixel;
  };
  return {centred_edge(screen.width, outer.width), centred_edge(screen.height, outer.height)};
}

// The built program with its table up on a private X server of its own.
class TableOnDesktop {
 public:
  // What is done on the session before the program starts, such as playing a window manager.
  using Preparation = std::function<void(XSession&)>;

  explicit TableOnDesktop(WindowManager window_manager, VortaneRun run = {}, ScreenSize screen = {},
                          const Preparation& prepare = {})
      : session(window_manager, screen),
        vortane(Prepared(session, prepare), std::move(run)),
        window_manager_(window_manager) {
    table = session.WaitForWindow(kTableTitle).value_or(0);
  }

  // The table's cloth on the screen: the client area below the menu bar.
  Rect Felt() {
    const Rect client = session.ClientRect(table);
    return {client.x, client.Bottom() - kFeltHeight, kFeltWidth, kFeltHeight};
  }
  // A point given on the cloth, as the layout gives it, on the screen.
  Point OnFelt(Point on_felt) {
    const Rect felt = Felt();
    return {felt.x + on_felt.x, felt.y + on_felt.y};
  }

  // Waits until the window has the keyboard: the active window under a window manager.
  bool WaitUntilActive(XWindowId window) {
    return session.WaitUntil([&] { return session.ActiveWindow() == window; });
  }

  // Gives the table the keyboard as a player does and waits until it has it: under a window
  // manager, once the manager has made it active on a click on its caption or, under twm, once
  // the mouse is on it; without one, the table takes the keyboard itself, at the start and again
  // after a page has gone.
  bool KeyboardToTable();

  // Opens a menu of the table by its access letter, then presses the keys that choose an item
  // (its letter, or arrows and Return); says whether the menu opened.
  bool ChooseFromMenu(unsigned long menu_letter, const std::vector<unsigned long>& keys);

  // Opens a page from the HELP menu and waits for it to show and to have the keyboard.
  std::optional<XWindowId> OpenPage(std::string_view title, unsigned long item_letter);

  XSession session;
  VortaneProcess vortane;
  XWindowId table = 0;

 private:
  // Where a click gives the table the keyboard under the window manager.
  Point PlaceToClickForKeyboard();
  static const XSession* Prepared(XSession& session, const Preparation& prepare) {
    if (prepare) prepare(session);
    return &session;
  }

  WindowManager window_manager_;
};

}  // namespace vortane::testing
