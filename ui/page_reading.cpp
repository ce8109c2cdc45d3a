#include "ui/page_reading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>

namespace vortane {
namespace {

constexpr char kReadWhole[] = "vortane_read_whole";

bool IsPageLine(const QLabel& label) {
  const QWidget* page = label.parentWidget();
  return page != nullptr && page->property(kReadWhole).toBool() && !label.text().isEmpty();
}

class PageLineAccessible final : public QAccessibleWidget {
 public:
  explicit PageLineAccessible(QLabel& line) : QAccessibleWidget(&line, QAccessible::Paragraph) {}

  // A line said otherwise than shown carries its words as its name.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto& line = *static_cast<QLabel*>(widget());
    return line.accessibleName().isEmpty() ? line.text() : line.accessibleName();
  }
};

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  return label != nullptr && IsPageLine(*label) ? new PageLineAccessible(*label) : nullptr;
}

}  // namespace

void OfferPageToScreenReaders(QDialog& page, const QStringList& lines) {
  static const bool offered = [] {
    QAccessible::installFactory(&InterfaceOf);
    return true;
  }();
  static_cast<void>(offered);
  // Qt asks for a label's interface as soon as the label is made, so the mark comes first.
  page.setProperty(kReadWhole, true);
  page.setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

}  // namespace vortane
