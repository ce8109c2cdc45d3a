#pragma once

#include "ui/ok_dialog.h"

class QIcon;
class QLabel;
class QWidget;

namespace vortane {

// Form3: the program's icon, name, version and author on a white page.
class VersionDialog final : public OkDialog {
 public:
  VersionDialog(QWidget& table, const QIcon& icon);

 protected:
  QPoint OuterPlace(const QScreen& screen, QSize outer) override;

 private:
  void AddPicture1(const QIcon& icon);
  void AddAuthorLabel(const char* name, const QString& text, int top_twips);
};

// Opens the version dialog modal to the program, centred on the screen, and returns when it has
// closed. The dialog is made anew for every opening and destroyed on closing.
void OpenVersionDialog(QWidget& table, const QIcon& icon);

}  // namespace vortane
