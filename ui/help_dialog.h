#pragma once

class QWidget;

namespace vortane {

// Opens the help page modal to the program, centred across the screen at a height taken from the
// table, and returns when it has closed. The dialog is made anew for every opening.
void OpenHelpDialog(QWidget& table);

}  // namespace vortane
