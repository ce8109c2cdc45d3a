#include "tests/support/servers/table_on_desktop.h"

#include <X11/keysym.h>

#include <vector>

namespace vortane::testing {

bool TableOnDesktop::ChooseFromMenu(unsigned long menu_letter,
                                    const std::vector<unsigned long>& keys) {
  const std::vector<XWindowId> before = session.MappedTopLevels();
  session.PressKey(menu_letter, {XK_Alt_L});
  // The keys go to the menu only once it is open.
  const bool opened =
      session.WaitUntil([&] { return session.MappedTopLevels().size() > before.size(); });
  for (const unsigned long key : keys) session.PressKey(key);
  return opened;
}

std::optional<XWindowId> TableOnDesktop::OpenPage(std::string_view title,
                                                  unsigned long item_letter) {
  if (!ChooseFromMenu(XK_h, {item_letter})) return std::nullopt;
  return session.WaitForWindow(title);
}

}  // namespace vortane::testing
