#include "tests/desktop/table_on_desktop.h"

#include <X11/keysym.h>

#include <vector>

namespace vortane::desktop {

bool TableOnDesktop::ChooseFromMenu(unsigned long menu_letter, unsigned long item_letter) {
  const std::vector<XWindowId> before = session.MappedTopLevels();
  session.PressKey(menu_letter, {XK_Alt_L});
  // The item's letter goes to the menu only once the menu is open.
  const bool opened =
      session.WaitUntil([&] { return session.MappedTopLevels().size() > before.size(); });
  session.PressKey(item_letter);
  return opened;
}

std::optional<XWindowId> TableOnDesktop::OpenPage(std::string_view title,
                                                  unsigned long item_letter) {
  if (!ChooseFromMenu(XK_h, item_letter)) return std::nullopt;
  return session.WaitForWindow(title);
}

}  // namespace vortane::desktop
