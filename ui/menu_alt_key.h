#pragma once

class QWindow;

namespace vortane {

// Keeps an Alt that reaches the table late from undoing what it did in time. While a screen
// reader listens, Qt holds back each key of the table until the screen reader has heard it, then
// hands it to the table's window, which gives it to whatever has the keyboard by then:
// - the H of Alt+H opens HELP at once, as its access key, while the Alt before it is still held
//   back, and that Alt would reach HELP late and close it, so that the next letter went to the
//   table. A key pressed while a menu is open goes to the menu's own window, which holds the
//   keyboard, so Alt still closes it.
// - the menu bar takes Alt alone as it is pressed and let go, before the screen reader has heard
//   it, and holds the keyboard with its first title lit; the same Alt handed on late would be
//   taken again and give the keyboard back to the table, so that the next Right went to a button
//   instead of to the next title.
void KeepMenusOpenAtALateAlt(QWindow& table);

}  // namespace vortane
