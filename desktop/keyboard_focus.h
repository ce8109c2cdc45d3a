#pragma once

class QWindow;

namespace vortane {

// Gives a window the keyboard where no window manager runs to give it: X would leave it on the
// root, where no key reaches the window until the player clicks it. Under a window manager that
// is the manager's business, and nothing is done. Takes effect once the window is on screen.
void TakeKeyboardWithoutWindowManager(QWindow& window);

// Once a page in front of the window has closed. Where X's focus already stood on the window, as
// KWin leaves it after a click on the window behind the page, the page's going moves no focus and
// no focus event comes: Qt, which handed the focus it heard of on to the page, would never take
// the window for focused again, and its menus' keys would answer nothing. The window is then told
// of the focus itself.
void TakeBackKeyboardAfterPage(QWindow& window);

}  // namespace vortane
