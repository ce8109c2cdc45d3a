#pragma once

class QIcon;
class QWidget;

namespace vortane {

// Opens the version dialog modal to the program, centred on the screen, and returns when it has
// closed. The dialog is made anew for every opening and destroyed on closing.
void OpenVersionDialog(QWidget& table, const QIcon& icon);

}  // namespace vortane
