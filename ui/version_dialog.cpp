/*
 * Builds the version page on top of OkDialog: a white page with the icon in a bordered box, two
 * lines of text to its right and the base's button below. The constructor places everything by
 * fixed coordinates, with no layout to move things later. OpenVersionDialog holds the dialog as a
 * temporary, so it is destroyed as soon as Run returns.
 */
#include "ui/version_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include "core/version.h"
#include "ui/centre_on_screen.h"
#include "ui/fonts.h"
#include "ui/page_reading.h"
#include "ui/twips.h"

namespace vortane {
namespace {

// All but kIconPixels are twips and multiples of 15, so Px loses nothing in its integer division:
// 3630 by 1875 becomes 242 by 125 pixels.
constexpr int kClientWidth = 3630;
constexpr int kClientHeight = 1875;
constexpr int kIconPixels = 32;
constexpr int kPictureLeft = 480;
constexpr int kPictureTop = 240;
constexpr int kLabelLeft = 1320;
constexpr int kLabel1Top = 240;
constexpr int kLabel2Top = 600;
constexpr int kCommandLeft = 840;
constexpr int kCommandTop = 1080;
constexpr int kCommandWidth = 1590;
constexpr int kCommandHeight = 465;

constexpr char kAuthorHandle[] = "Vortane Works";
constexpr char kAuthorContact[] = "vw@vortane.invalid";

QPalette WithWindowColour(QPalette palette, const QColor& colour) {
  palette.setColor(QPalette::Window, colour);
  return palette;
}

}  // namespace

VersionDialog::VersionDialog(QWidget& table, const QIcon& icon)
    : OkDialog(table, QStringLiteral("VORTANE V") + QLatin1String(kVersion),
               {Px(kClientWidth), Px(kClientHeight)}) {
  setFont(FixedGothic9());
  setPalette(WithWindowColour(palette(), Qt::white));
  setAutoFillBackground(true);
  // The spoken page is given its own list of the strings, so a line added to the labels below has
  // to be added here too.
  OfferPageToScreenReaders(
      *this, {QString::fromLatin1(kAuthorHandle), QString::fromLatin1(kAuthorContact)});
  AddPicture1(icon);
  AddAuthorLabel("Label1", QString::fromLatin1(kAuthorHandle), kLabel1Top);
  AddAuthorLabel("Label2", QString::fromLatin1(kAuthorContact), kLabel2Top);
  Command1().setFont(ProportionalGothic9());
  Command1().setGeometry(Px(kCommandLeft), Px(kCommandTop), Px(kCommandWidth), Px(kCommandHeight));
}

void VersionDialog::AddPicture1(const QIcon& icon) {
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  // The box is the icon plus its one-pixel flat border, on the system window background
  // rather than the page's white.
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  picture->setLineWidth(1);
  // The colour is taken from the application's palette because the dialog's own Window colour is
  // already white by now.
  picture->setPalette(WithWindowColour(palette(), QApplication::palette().color(QPalette::Window)));
  picture->setAutoFillBackground(true);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(icon.pixmap(kIconPixels, kIconPixels));
  // With a 32-pixel icon and a frame one pixel wide, the box is 32 + 2 * 1 = 34 pixels square.
  const int box = kIconPixels + 2 * picture->frameWidth();
  picture->setGeometry(Px(kPictureLeft), Px(kPictureTop), box, box);
}

void VersionDialog::AddAuthorLabel(const char* name, const QString& text, int top_twips) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(SystemFont());
  label->move(Px(kLabelLeft), Px(top_twips));
  // The size is measured from the text in the label's font, so this comes after setFont.
  label->adjustSize();
}

QPoint VersionDialog::OuterPlace(const QScreen& screen, QSize outer) {
  return CentredOn(screen, outer);
}

void OpenVersionDialog(QWidget& table, const QIcon& icon) { VersionDialog(table, icon).Run(); }

}  // namespace vortane
