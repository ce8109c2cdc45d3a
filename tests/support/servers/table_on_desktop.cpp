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
    case WindowManager::I3:
    case WindowManager::Openbox:
    case WindowManager::Fluxbox:
    case WindowManager::KWin:
    case WindowManager::Mutter:
    case WindowManager::Xfwm4:
      break;
  }
  if (!session.ClickOn(table, [&] { return PlaceToClickForKeyboard(); })) return false;
  // A key pressed before the window manager is done with the click can go astray: i3 hands the
  // click on to the table only then, and the click would close a menu that the key had opened
  // meanwhile; Mutter takes the focus away and back as it deals with the click.
  return session.WindowManagerCaughtUp() && session.WaitUntil([&] {
    return session.ActiveWindow() == table && session.KeyboardFocus() == table;
  });
}

Point TableOnDesktop::PlaceToClickForKeyboard() {
  // The bare cloth, below the paytable and left of the banner, under Window Maker and i3: a
  // click on Window Maker's caption gives the keyboard to its frame instead once a page has
  // gone, and one on i3's starts to drag the window, which i3 floats for its fixed size.
  if (window_manager_ == WindowManager::WindowMaker || window_manager_ == WindowManager::I3) {
    return OnFelt({20, 200});
  }
  // The caption, which every other window manager here takes as the player's choice.
  const Rect outer = session.OuterRect(table);
  return {outer.Centre().x, outer.y + 4};
}

bool TableOnDesktop::ChooseFromMenu(unsigned long menu_letter,
                                    const std::vector<unsigned long>& keys) {
  const std::vector<XWindowId> before = session.MappedTopLevels();
  session.PressKey(menu_letter, {XK_Alt_L});
  // The keys go to the menu once it is open and holds the keyboard.
  if (!session.WaitUntil(
          [&] { return session.ShowsANewTopLevel(before) && session.KeyboardGrabbed(); })) {
    return false;
  }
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
