#pragma once

class QWindow;

namespace vortane {

// Gives a window the keyboard where no window manager runs to give it: X would leave it on the
// root, where no key reaches the window until the player clicks it. Under a window manager that
// is the manager's business, and nothing is done. Takes effect once the window is on screen.
void TakeKeyboardWithoutWindowManager(QWindow& window);

}  // namespace vortane
