/*
 * Opens the version dialog over a plain widget and inspects it while it is open: size, fonts,
 * colours, control positions and its place on the screen. Each test hands its checks to Open,
 * which runs them on the live page, so no pointer to a control outlives the dialog. Colours are
 * read from grabbed pixels as well as from palettes, which shows what is really painted.
 */
#include "ui/version_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "core/version.h"
#include "tests/support/table/while_open.h"

namespace vortane {
namespace {

using testing::WhileOpen;

// A 32 x 32 icon with a red square in a transparent surround, so that both the picture and the
// box's own background can be seen.
QIcon RedSquareIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  // The temporary painter ends with this statement, so the pixmap is no longer being painted on
  // when the icon takes it. The square covers pixels 8 to 23 in both directions.
  QPainter(&pixmap).fillRect(8, 8, 16, 16, Qt::red);
  return QIcon(pixmap);
}

class VersionDialogTest : public ::testing::Test {
 protected:
  VersionDialogTest() { table_.show(); }

  // An ASSERT that fails inside the inspection leaves only that lambda, not the test that called
  // Open.
  void Open(const std::function<void(QDialog&)>& inspect) {
    WhileOpen([this] { OpenVersionDialog(table_, icon_); }, inspect);
  }

  QWidget table_;
  QIcon icon_ = RedSquareIcon();
};

TEST_F(VersionDialogTest, ShowsTheNameAndVersionOnAWhitePageOfItsOwnSize) {
  Open([](QDialog& page) {
    EXPECT_EQ(page.windowTitle(), QStringLiteral("VORTANE V") + QLatin1String(kVersion));
    EXPECT_EQ(page.size(), QSize(242, 125));
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(Qt::white));
    // The palette alone does not prove the fill. Pixel (1, 1) lies clear of the controls, which
    // start at x = 32 and y = 16.
    EXPECT_EQ(page.grab().toImage().pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(page.font().family(), "IPAGothic");
    EXPECT_EQ(page.font().pointSize(), 9);
  });
}

TEST_F(VersionDialogTest, PlacesItsControlsAtTheirPositions) {
  Open([](QDialog& page) {
    const auto* picture1 = page.findChild<QLabel*>("Picture1");
    const auto* label1 = page.findChild<QLabel*>("Label1");
    const auto* label2 = page.findChild<QLabel*>("Label2");
    const auto* command1 = page.findChild<QPushButton*>("Command1");
    ASSERT_TRUE(picture1 && label1 && label2 && command1);
    // The 32-pixel icon plus a one-pixel border on each side makes 34.
    EXPECT_EQ(picture1->geometry(), QRect(32, 16, 34, 34));
    EXPECT_EQ(label1->pos(), QPoint(88, 16));
    EXPECT_EQ(label2->pos(), QPoint(88, 40));
    EXPECT_EQ(command1->geometry(), QRect(56, 72, 106, 31));
  });
}

TEST_F(VersionDialogTest, NamesTheAuthorInTheSystemFontAndWindowText) {
  Open([](QDialog& page) {
    const auto* label1 = page.findChild<QLabel*>("Label1");
    const auto* label2 = page.findChild<QLabel*>("Label2");
    ASSERT_TRUE(label1 && label2);
    EXPECT_EQ(label1->text(), "Vortane Works");
    EXPECT_EQ(label2->text(), "vw@vortane.invalid");
    for (const QLabel* label : {label1, label2}) {
      EXPECT_EQ(label->font().family(), "IPAGothic");
      // Qt gives -1 here for a font sized in points, so this also checks that the labels are sized
      // in pixels, unlike the page.
      EXPECT_EQ(label->font().pixelSize(), 16);
      EXPECT_EQ(label->palette().color(QPalette::WindowText),
                QApplication::palette().color(QPalette::WindowText));
      // Auto-sized: the label is as wide as its text.
      EXPECT_EQ(label->width(), label->sizeHint().width());
      EXPECT_LT(label->geometry().right(), page.width()) << "the text runs off the page";
    }
  });
}

TEST_F(VersionDialogTest, ShowsTheIconInABorderedBoxOnTheSystemBackground) {
  Open([](QDialog& page) {
    auto* picture1 = page.findChild<QLabel*>("Picture1");
    ASSERT_NE(picture1, nullptr);
    const QImage box = picture1->grab().toImage();
    const QPalette system = QApplication::palette();
    EXPECT_EQ(box.pixelColor(0, 0), system.color(QPalette::WindowText));
    EXPECT_EQ(box.pixelColor(33, 33), system.color(QPalette::WindowText));
    EXPECT_EQ(box.pixelColor(2, 2), system.color(QPalette::Window));
    // The border shifts the icon by one, so its red pixels 8 to 23 lie at 9 to 24 in the box.
    // Pixel 25 is transparent in the icon and shows the box's system background.
    EXPECT_EQ(box.pixelColor(1 + 8, 1 + 8), QColor(Qt::red));
    EXPECT_EQ(box.pixelColor(1 + 23, 1 + 23), QColor(Qt::red));
    EXPECT_EQ(box.pixelColor(1 + 24, 1 + 24), system.color(QPalette::Window));
  });
}

TEST_F(VersionDialogTest, GivesOkThe9PointProportionalGothic) {
  Open([](QDialog& page) {
    const auto* command1 = page.findChild<QPushButton*>("Command1");
    ASSERT_NE(command1, nullptr);
    EXPECT_EQ(command1->text(), "OK");
    EXPECT_EQ(command1->font().family(), "IPAPGothic");
    EXPECT_EQ(command1->font().pointSize(), 9);
  });
}

TEST_F(VersionDialogTest, OpensCentredOnTheScreenWhereverTheTableStands) {
  for (const QPoint table_at : {QPoint(0, 0), QPoint(300, 20), QPoint(-50, 500)}) {
    table_.move(table_at);
    Open([&](QDialog& page) {
      const QRect screen = page.screen()->geometry();
      // The frame is centred, not the client area, and halves round down. On a 1024 x 768 screen,
      // a frame of 242 x 125 would start at (391, 321).
      EXPECT_EQ(page.frameGeometry().topLeft(),
                screen.topLeft() + QPoint((screen.width() - page.frameGeometry().width()) / 2,
                                          (screen.height() - page.frameGeometry().height()) / 2))
          << "table at " << table_at.x() << "," << table_at.y();
    });
  }
}

}  // namespace
}  // namespace vortane
