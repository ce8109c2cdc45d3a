/*
 * Renders the client area into an image and checks its pixels, which catches what widget
 * properties cannot show, such as one control painted over another. Each test brings the table
 * into the state it needs, takes one snapshot with Grab and reads colours from it in client
 * coordinates. A snapshot does not follow later changes, so it has to come after the last click.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "tests/support/table/table_colours.h"
#include "tests/support/table/table_fixture.h"

namespace vortane::testing {
namespace {

constexpr std::array<int, kTableSlots> kCardLefts = {10, 100, 190, 283, 373};

// What the client area looks like on screen, pixel by pixel.
class TablePicture : public TableTest {
 protected:
  // QImage finds images of different formats unequal, so the snapshot and the expected pictures
  // are both converted to RGB32 before they are compared.
  QImage Grab() {
    return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static QColor At(const QImage& picture, int x, int y) { return picture.pixelColor(x, y); }
  static bool Contains(const QImage& picture, QRect area, QColor colour) {
    // bottom() and right() are the last row and column inside the area, hence <=: a marker at x
    // 28, 32 wide, is searched from 28 to 59.
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (picture.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }
};

TEST_F(TablePicture, IsTableGreenWhereNoControlStands) {
  const QImage picture = Grab();
  // A display scale other than 1 would give a larger image and shift all the coordinates below.
  ASSERT_EQ(picture.size(), QSize(455, 343));
  // The point 14,100 lies inside Shape1, left of its labels at x 22, so it also shows that the
  // frame has no fill.
  for (QPoint point : {QPoint(0, 0), QPoint(454, 342), QPoint(5, 200), QPoint(450, 100),
                       QPoint(14, 100), QPoint(250, 200)}) {
    EXPECT_EQ(At(picture, point.x(), point.y()), kGreen) << point.x() << "," << point.y();
  }
}

struct OutlineCase {
  const char* name;
  QRect frame;  // in pixels, twips / 15
};

TEST_F(TablePicture, DrawsTheThreeFramesAsOnePixelWhiteOutlines) {
  const std::array<OutlineCase, 3> cases = {{
      {"Shape1", {12, 16, 198, 175}},
      {"Shape3", {224, 16, 57, 33}},
      {"Shape2", {288, 16, 113, 33}},
  }};
  const QImage picture = Grab();
  for (const OutlineCase& shape : cases) {
    SCOPED_TRACE(shape.name);
    const QRect& f = shape.frame;
    for (QPoint corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) {
      EXPECT_EQ(At(picture, corner.x(), corner.y()), kWhite) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(At(picture, f.center().x(), f.top()), kWhite);
    EXPECT_EQ(At(picture, f.left(), f.center().y()), kWhite);
    // One pixel wide, with no fill: green just inside and just outside the line.
    EXPECT_EQ(At(picture, f.left() + 1, f.top() + 1), kGreen);
    // right() still belongs to the line: for Shape1 it is 12 + 198 - 1 = 209, and 210 is the first
    // pixel outside.
    EXPECT_EQ(At(picture, f.right() + 1, f.center().y()), kGreen);
    EXPECT_EQ(At(picture, f.left() - 1, f.top() - 1), kGreen);
  }
}

TEST_F(TablePicture, ShowsTheCardBackAtEachCardPlace) {
  const QImage picture = Grab();
  const QImage back = pictures.TOPBIT().toImage().convertToFormat(QImage::Format_RGB32);
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(picture.copy(kCardLefts[slot], 217, 71, 96), back);
  }
}

TEST_F(TablePicture, ShowsAHeldMarkerRedOnYellowAndHidesTheOthers) {
  ScriptPicks({0, 13, 4, 34, 51});
  Click("DRAW");
  // The button is not released before the snapshot, so the hold has to take effect on the press.
  QTest::mousePress(&Card(1), Qt::RightButton);
  const QImage picture = Grab();
  constexpr std::array<int, kTableSlots> kMarkerLefts = {28, 119, 210, 301, 392};
  for (int slot = 0; slot < kTableSlots; ++slot) {
    SCOPED_TRACE(slot);
    const QRect marker(kMarkerLefts[slot], 317, 32, 18);
    EXPECT_EQ(Contains(picture, marker, kYellow), slot == 1);
    // Red is searched for in the whole marker, as the place of the letters' pixels depends on the
    // font.
    EXPECT_EQ(Contains(picture, marker, kRed), slot == 1);
    EXPECT_EQ(At(picture, marker.left(), marker.top()), slot == 1 ? kYellow : kGreen);
  }
  // The second scripted pick, 13, is the card in slot 1, and holding it must leave its picture
  // unchanged.
  EXPECT_EQ(picture.copy(kCardLefts[1], 217, 71, 96),
            pictures.card(13).toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace vortane::testing
