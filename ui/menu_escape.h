#pragma once

#include <functional>

class QMenu;

namespace vortane {

// Makes one Escape out of the menu the end of the menus: the menu closes and give_back hands the
// keyboard back to the table, as a command of the menu does. Qt would leave the menu bar with the
// keyboard instead, its title lit, so that the next Space opened the menu again where the player
// meant to press the button he had left.
void GiveKeyboardBackAtEscape(QMenu& menu, std::function<void()> give_back);

}  // namespace vortane
