#include "ui/table_note.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/layout.h"

namespace vortane {

void TableNote::Show(QWidget& table, const QString& words) { new TableNote(table, words); }

// As wide as its place, and as high as its words need, never less than its place nor past the
// bottom of the table.
TableNote::TableNote(QWidget& table, const QString& words) : QLabel(words, &table) {
  setObjectName("note");
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFont(SystemFont());
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(layout::kNoteColours.back));
  palette.setColor(QPalette::WindowText, QColor(layout::kNoteColours.text));
  setPalette(palette);
  setFrameShape(QFrame::Box);
  setMargin(Px(layout::kNoteMargin) - lineWidth());
  const QRect place = layout::PxRect(layout::kNote);
  setGeometry(
      place.left(), place.top(), place.width(),
      std::clamp(heightForWidth(place.width()), place.height(), table.height() - place.top()));
  show();
  qApp->installEventFilter(this);
}

// The key or click that dismisses the note goes on to do what it does.
bool TableNote::eventFilter(QObject* watched, QEvent* event) {
  const bool key =
      event->type() == QEvent::KeyPress && !static_cast<const QKeyEvent*>(event)->isAutoRepeat();
  if (key || event->type() == QEvent::MouseButtonPress) Go();
  return QLabel::eventFilter(watched, event);
}

void TableNote::Go() {
  qApp->removeEventFilter(this);
  hide();
  deleteLater();
}

}  // namespace vortane
