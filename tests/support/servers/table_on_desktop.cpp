#include "tests/support/servers/table_on_desktop.h"

#include <X11/keysym.h>

#include <iostream>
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
  // The keys go to the menu once it is open and holds the keyboard.
  const auto open = [&] { return session.ShowsANewTopLevel(before) && session.KeyboardGrabbed(); };
  session.PressKey(menu_letter, {XK_Alt_L});
  // Under i3 on a loaded machine the table now and then misses the access key pressed right
  // after it has the keyboard, for a cause not found; these tests look at where the pages stand,
  // so the player presses it once more, and says so.
  if (window_manager_ == WindowManager::I3 && !session.WaitUntil(open, kPatience / 4)) {
    std::cerr << "The menu did not open at its access key under i3; pressed again.\n";
    session.PressKey(menu_letter, {XK_Alt_L});
  }
  if (!session.WaitUntil(open)) return false;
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
