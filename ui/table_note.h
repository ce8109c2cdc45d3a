#pragma once

#include <QLabel>
#include <QString>

class QEvent;
class QObject;

namespace vortane {

// Words the player asked for, such as the advice, as a note over the cloth in the table's own
// font, placed in twips as every text of the table is. It takes no click: whatever stands under
// it works as ever. It is made when asked for and goes at the next key or click anywhere in the
// program, so that no old note stays behind, shown or hidden.
class TableNote final : public QLabel {
 public:
  // Puts a new note with these words on the table; it goes by itself.
  static void Show(QWidget& table, const QString& words);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TableNote(QWidget& table, const QString& words);
  void Go();
};

}  // namespace vortane
