/*
 * Checks that the picture store answers with pictures of the right size and with the same object
 * when asked again, which the tests see by comparing addresses. The loader is tested apart from
 * the store, with the ratio passed in, so plain and sharp drawings are both covered whatever the
 * screen. Its grey picture for a name it cannot load is also the colour by which the card test
 * would notice a face that failed.
 */
#include "ui/picture_store.h"

#include <gtest/gtest.h>

#include <QImage>

#include "ui/picture_files.h"

namespace vortane {
namespace {

constexpr QSize kCardSize(71, 96);
constexpr QSize kFrameSize(32, 32);
const QColor kMissingGrey(128, 128, 128);

TEST(PictureStoreTest, AnswersEveryCardWithTheSameDecodedFace) {
  PictureStore store;
  for (int value = 0; value < kDeckSize; ++value) {
    const auto code = static_cast<CardCode>(value);
    const QPixmap& face = store.card(code);
    EXPECT_FALSE(face.isNull()) << "card " << value;
    EXPECT_EQ(face.deviceIndependentSize().toSize(), kCardSize) << "card " << value;
    EXPECT_EQ(&store.card(code), &face) << "card " << value;
    // A picture that failed to load is grey but has the right size, so the checks above would let
    // it pass; this pixel near the middle, 35 of 71 across and 48 of 96 down, gives it away.
    EXPECT_NE(face.toImage().pixelColor(35, 48), kMissingGrey) << "card " << value;
  }
}

TEST(PictureStoreTest, AnswersTheBackAndEveryFrameWithTheSameObject) {
  PictureStore store;
  const QPixmap& back = store.TOPBIT();
  EXPECT_EQ(back.deviceIndependentSize().toSize(), kCardSize);
  EXPECT_EQ(&store.TOPBIT(), &back);
  EXPECT_EQ(back.toImage().pixelColor(35, 48).rgb(), qRgb(0, 128, 0));
  for (int frame = 0; frame < PictureStore::kFrames; ++frame) {
    const QPixmap& picture = store.vv(frame);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), kFrameSize) << "frame " << frame;
    EXPECT_EQ(&store.vv(frame), &picture) << "frame " << frame;
    EXPECT_EQ(picture.toImage().pixelColor(1, 1), Qt::white) << "frame " << frame;
  }
}

TEST(PictureStoreTest, GivesTheIconInBothSizes) {
  PictureStore store;
  const QIcon& icon = store.icon();
  EXPECT_EQ(&store.icon(), &icon);
  const QList<QSize> sizes = icon.availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(64, 64)));
}

TEST(PictureFilesTest, TakesTheSharpDrawingAboveRatioOne) {
  const QPixmap sharp = LoadPicture("card00", kCardSize, 2.0);
  // 71 by 96 doubles to 142 by 192 pixels; marked with ratio 2, the picture still takes up 71 by
  // 96 in the layout.
  EXPECT_EQ(sharp.size(), kCardSize * 2);
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  EXPECT_EQ(sharp.deviceIndependentSize().toSize(), kCardSize);
  const QPixmap plain = LoadPicture("card00", kCardSize, 1.0);
  EXPECT_EQ(plain.size(), kCardSize);
  EXPECT_EQ(plain.devicePixelRatio(), 1.0);
}

TEST(PictureFilesTest, ShowsAPictureThatCannotBeDecodedAsPlainGrey) {
  for (qreal ratio : {1.0, 2.0}) {
    const QPixmap missing = LoadPicture("no-such-picture", kFrameSize, ratio);
    // Fatal, because the pixels read below, up to 31 each way, must lie inside the image.
    ASSERT_EQ(missing.deviceIndependentSize().toSize(), kFrameSize) << "ratio " << ratio;
    const QImage image = missing.toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 31), QPoint(16, 16)}) {
      EXPECT_EQ(image.pixelColor(corner), kMissingGrey) << "ratio " << ratio;
    }
  }
}

}  // namespace
}  // namespace vortane
