#pragma once

class QWindow;

namespace vortane {

// Keeps an Alt pressed before a menu opened from closing it. While a screen reader listens, Qt
// holds back each key of the table until the screen reader has heard it, then hands it to the
// table's window, which gives it to whatever menu is open by then: the H of Alt+H opens HELP at
// once, as its access key, while the Alt before it is still held back, and that Alt would reach
// HELP late and close it, so that the next letter went to the table. A key pressed while a menu
// is open goes to the menu's own window, which holds the keyboard, so Alt still closes it.
void KeepMenusOpenAtALateAlt(QWindow& table);

}  // namespace vortane
