#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "ui/ok_dialog.h"

class QWidget;

namespace vortane {

// Form4: a page of fixed text about the buttons and the options.
class HelpDialog final : public OkDialog {
 public:
  explicit HelpDialog(QWidget& table);

 protected:
  QPoint OuterPlace(const QScreen& screen, QSize outer) override;

 private:
  QWidget& table_;
};

// Where the help page's outer top-left corner goes: centred across the screen in whole twips,
// like a centred window, and 1410 twips below the table's outer top, which is the top of the
// table's middle paytable row. This place may reach below the screen; the page is then kept on
// it when it opens.
QPoint HelpDialogOuterPosition(QRect screen, QSize outer_dialog, int table_outer_top);

// Opens the help page modal to the program, centred across the screen at a height taken from the
// table, and returns when it has closed. The dialog is made anew for every opening.
void OpenHelpDialog(QWidget& table);

}  // namespace vortane
