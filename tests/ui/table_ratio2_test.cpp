#include <gtest/gtest.h>

#include <QImage>
#include <QWindow>
#include <array>
#include <string>

#include "tests/support/table/focus_look.h"
#include "tests/support/table/table_fixture.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/picture_files.h"

namespace vortane::testing {
namespace {

constexpr qreal kRatio = 2.0;
constexpr QSize kCardSize(71, 96);
constexpr QSize kFrameSize(32, 32);
constexpr int kCardTop = 217;
constexpr std::array<int, kTableSlots> kCardLefts = {10, 100, 190, 283, 373};
constexpr char kGreen[] = "#008000";
constexpr char kBlack[] = "#000000";
constexpr char kWhite[] = "#ffffff";

// The colour of one device pixel, readable in a failure.
std::string At(const QImage& grab, int x, int y) {
  return grab.pixelColor(x, y).name().toStdString();
}

QImage Rgb(const QPixmap& picture) {
  return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// The table on a screen of two device pixels to the logical pixel.
class SharpTable : public TableTest {
 protected:
  SharpTable() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // The client area as the screen shows it, one image pixel to the device pixel.
  QImage Grab() { return Rgb(window.centralWidget()->grab()); }
  // The part of a grab under a logical rectangle.
  static QImage Under(const QImage& grab, QRect logical) {
    return grab.copy(QRect(logical.topLeft() * 2, logical.size() * 2));
  }
  static QImage Sharp(const char* name, QSize size) {
    return Rgb(LoadPicture(QString::fromLatin1(name), size, kRatio));
  }
};

TEST_F(SharpTable, RunsAtTwoDevicePixelsToTheLogicalPixel) {
  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_EQ(window.windowHandle()->devicePixelRatio(), kRatio);
  EXPECT_EQ(window.devicePixelRatioF(), kRatio);
}

TEST_F(SharpTable, ShowsTheFocusFrameOnDrawFromTheStartAtTheDevicePixel) {
  ASSERT_EQ(window.focusWidget(), &Button("DRAW"));
  const QImage focused = Look(Button("DRAW"));
  EXPECT_EQ(focused.devicePixelRatio(), kRatio);
  Button("betup").setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(FocusFrameAllRound(focused, Look(Button("DRAW"))));
}

// Two logical pixels at the least, so four device pixels here, and 3:1 against the button and
// the cloth.
TEST_F(SharpTable, ShowsAFocusFrameOfTwoLogicalPixelsThatStandsOutFromTheButtonAndTheCloth) {
  ASSERT_EQ(window.focusWidget(), &Button("DRAW"));
  EXPECT_GE(FrameDepth(Look(Button("DRAW")), QColor(kGreen)), 2 * kRatio);
}

TEST_F(SharpTable, KeepsItsLogicalLayoutAndGrabsAtTwiceTheSize) {
  EXPECT_EQ(window.centralWidget()->size(), QSize(455, 343));
  const QPixmap grab = window.centralWidget()->grab();
  EXPECT_EQ(grab.devicePixelRatio(), kRatio);
  EXPECT_EQ(grab.size(), QSize(910, 686));
  EXPECT_EQ(Button("DRAW").geometry(), QRect(224, 128, 218, 61));
  EXPECT_EQ(Label("credit").pos(), QPoint(352, 24));
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Card(slot).geometry(), QRect(QPoint(kCardLefts[slot], kCardTop), kCardSize));
  }
}

TEST_F(SharpTable, ShowsTheSharpDrawingsOfTheBackTheFacesTheFramesAndTheIcon) {
  const QImage back = Sharp("back", kCardSize);
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Card(slot).pixmap().devicePixelRatio(), kRatio);
    EXPECT_EQ(Rgb(Card(slot).pixmap()), back);
  }
  Tick("tvv");
  EXPECT_EQ(Rgb(Label("vvico").pixmap()), Sharp("vv0", kFrameSize));
  EXPECT_EQ(Rgb(window.windowIcon().pixmap(kFrameSize, kRatio)), Sharp("icon", kFrameSize));

  ScriptPicks({0, 22, 37, 47, 51});
  Click("DRAW");
  const QImage grab = Grab();
  const std::array<const char*, kTableSlots> faces = {"card00", "card22", "card37", "card47",
                                                      "card51"};
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    const QRect place(QPoint(kCardLefts[slot], kCardTop), kCardSize);
    EXPECT_EQ(Under(grab, place), Sharp(faces[slot], kCardSize));
  }
}

// Green, then the card's black edge, with nothing in between: the picture is painted at the
// device pixel, neither scaled nor blended with the cloth.
TEST_F(SharpTable, StepsFromTheClothToTheCardEdgeBetweenTwoDevicePixels) {
  const QImage grab = Grab();
  const int middle_row = (kCardTop + kCardSize.height() / 2) * 2;
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    const int edge = kCardLefts[slot] * 2;
    EXPECT_EQ(At(grab, edge - 2, middle_row), kGreen);
    EXPECT_EQ(At(grab, edge - 1, middle_row), kGreen);
    EXPECT_EQ(At(grab, edge, middle_row), kBlack);
    EXPECT_EQ(At(grab, edge + 1, middle_row), kBlack);
    const int middle_column = edge + kCardSize.width();
    EXPECT_EQ(At(grab, middle_column, kCardTop * 2 - 1), kGreen);
    EXPECT_EQ(At(grab, middle_column, kCardTop * 2), kBlack);
  }
}

struct FrameCase {
  const char* name;
  QRect frame;  // in logical pixels
};

// A one-pixel line covers its whole logical pixel: two device pixels, not one, and not shifted.
TEST_F(SharpTable, DrawsEachFrameLineOverTwoWholeDevicePixels) {
  const std::array<FrameCase, 3> cases = {{
      {"Shape1", {12, 16, 198, 175}},
      {"Shape3", {224, 16, 57, 33}},
      {"Shape2", {288, 16, 113, 33}},
  }};
  const QImage grab = Grab();
  for (const FrameCase& shape : cases) {
    SCOPED_TRACE(shape.name);
    const QRect& f = shape.frame;
    const int row = f.center().y() * 2;
    const int column = f.center().x() * 2;
    for (int x : {f.left() * 2, f.right() * 2}) {
      EXPECT_EQ(At(grab, x - 1, row), kGreen) << x;
      EXPECT_EQ(At(grab, x, row), kWhite) << x;
      EXPECT_EQ(At(grab, x + 1, row), kWhite) << x;
      EXPECT_EQ(At(grab, x + 2, row), kGreen) << x;
    }
    for (int y : {f.top() * 2, f.bottom() * 2}) {
      EXPECT_EQ(At(grab, column, y - 1), kGreen) << y;
      EXPECT_EQ(At(grab, column, y), kWhite) << y;
      EXPECT_EQ(At(grab, column, y + 1), kWhite) << y;
      EXPECT_EQ(At(grab, column, y + 2), kGreen) << y;
    }
  }
}

// Text drawn for the logical pixel and then doubled would fill every two-by-two block of device
// pixels with one colour; text drawn for the device pixel shapes its letters inside the blocks.
void ExpectLettersAtTheDevicePixel(const QImage& text, QRgb ink) {
  bool shaped_inside_a_block = false;
  bool full_ink = false;
  for (int y = 0; y + 1 < text.height(); y += 2) {
    for (int x = 0; x + 1 < text.width(); x += 2) {
      const QRgb corner = text.pixel(x, y);
      shaped_inside_a_block |= text.pixel(x + 1, y) != corner || text.pixel(x, y + 1) != corner ||
                               text.pixel(x + 1, y + 1) != corner;
      full_ink |= corner == ink;
    }
  }
  EXPECT_TRUE(shaped_inside_a_block);
  EXPECT_TRUE(full_ink);
}

TEST_F(SharpTable, DrawsTheLettersAtTheDevicePixel) {
  const QImage grab = Grab();
  for (const char* name : {"Label10", "credit", "Label1"}) {
    SCOPED_TRACE(name);
    ExpectLettersAtTheDevicePixel(Under(grab, Label(name).geometry()), TextOf(Label(name)).rgb());
  }
}

// The note the player asks for keeps its logical place and the table's font, drawn sharp.
TEST_F(SharpTable, ShowsTheNoteAtItsLogicalPlaceWithItsLettersAtTheDevicePixel) {
  random.Add({0, 13, 4, 34, 51});
  Click("DRAW");
  QTest::keyClick(&window, Qt::Key_A);
  const QLabel& note = Label("note");
  const QRect place = layout::PxRect(layout::kNote);
  EXPECT_EQ(note.pos(), place.topLeft());
  EXPECT_EQ(note.width(), place.width());
  EXPECT_GE(note.height(), place.height());
  EXPECT_EQ(note.font().pixelSize(), kSystemFontPixels);
  const QImage grab = Grab();
  EXPECT_EQ(At(grab, note.x() * 2 + 2, note.y() * 2 + 2), "#ffff00");
  ExpectLettersAtTheDevicePixel(Under(grab, note.contentsRect().translated(note.pos())),
                                TextOf(note).rgb());
}

}  // namespace
}  // namespace vortane::testing
