#pragma once

#include <string>

class QIcon;
class QWidget;

namespace vortane {

// What a page of the menus is given as it opens: the table it stands over, the program's icon,
// and the text a listener of the game lends it (TableWindow::LendToPage), empty where none does.
struct PageOpening {
  QWidget& table;
  const QIcon& icon;
  std::string lent;
};

// A page opens modal and returns when it has closed.
using PageOpener = void (*)(const PageOpening& opening);

}  // namespace vortane
