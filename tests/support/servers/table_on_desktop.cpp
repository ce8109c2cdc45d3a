#include "tests/support/servers/table_on_desktop.h"

#include <X11/keysym.h>

#include <vector>

namespace vortane::testing {

bool TableOnDesktop::KeyboardToTable() {
  switch (window_manager_) {
    case WindowManager::Absent:
      return session.WaitUntil([&] { return session.KeyboardFocus() == table; });
    case WindowManager::Twm:
      session.MoveMouse(Felt().Centre());
      return session.WaitUntil([&] { return session.KeyboardFocus() == table; });
    case WindowManager::WindowMaker:
    case WindowManager::I3: {
      // A click on the bare cloth, below the paytable and left of the banner: a click on Window
      // Maker's caption gives the keyboard to its frame instead once a page has gone, and one on
      // i3's starts to drag the window, which i3 floats for its fixed size.
      const bool clicked = session.ClickOn(table, [&] { return OnFelt({20, 200}); });
      return clicked && session.WaitUntil([&] {
        return session.ActiveWindow() == table && session.KeyboardFocus() == table;
      });
    }
    case WindowManager::Openbox:
    case WindowManager::Fluxbox:
    case WindowManager::KWin:
    case WindowManager::Mutter:
    case WindowManager::Xfwm4:
      break;
  }
  // A click on the caption, which every other window manager here takes as the player's choice.
  const bool clicked = session.ClickOn(table, [&] {
    const Rect outer = session.OuterRect(table);
    return Point{outer.Centre().x, outer.y + 4};
  });
  return clicked && session.WaitUntil([&] {
    return session.ActiveWindow() == table && session.KeyboardFocus() == table;
  });
}

bool TableOnDesktop::ChooseFromMenu(unsigned long menu_letter,
                                    const std::vector<unsigned long>& keys) {
  const std::vector<XWindowId> before = session.MappedTopLevels();
  session.PressKey(menu_letter, {XK_Alt_L});
  // The keys go to the menu once it is open and holds the keyboard.
  const bool opened = session.WaitUntil(
      [&] { return session.ShowsANewTopLevel(before) && session.KeyboardGrabbed(); });
  if (!opened) return false;
  for (const unsigned long key : keys) session.PressKey(key);
  return true;
}

std::optional<XWindowId> TableOnDesktop::OpenPage(std::string_view title,
                                                  unsigned long item_letter) {
  if (!ChooseFromMenu(XK_h, {item_letter})) return std::nullopt;
  const std::optional<XWindowId> page = session.WaitForWindow(title);
  // A player goes on once the page has the keyboard. Closed before that, the page would leave
  // X's focus on the table all along, and the program, which took the page for the active
  // window, would never hear that the table has the keyboard again.
  if (!page || !session.WaitUntil([&] { return session.KeyboardFocus() == *page; })) {
    return std::nullopt;
  }
  return page;
}

}  // namespace vortane::testing
