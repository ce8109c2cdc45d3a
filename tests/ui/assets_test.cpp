#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <vector>

#include "core/card.h"

namespace vortane {
namespace {

constexpr QSize kCardSize(71, 96);
constexpr QSize kFrameSize(32, 32);
constexpr int kFrames = 10;

enum class Colours { BlackAndWhite, Vga16, Vga16OnClear };

struct Asset {
  QString name;
  QSize size;
  Colours colours;
};

Colours FaceColours(CardCode code) {
  const bool plain = !IsRed(code) && RankOf(code) <= Rank::Ten;
  return plain ? Colours::BlackAndWhite : Colours::Vga16;
}

std::vector<Asset> AllAssets() {
  std::vector<Asset> assets;
  for (int value = 0; value < kDeckSize; ++value) {
    assets.push_back({QString::asprintf("card%02d", value), kCardSize,
                      FaceColours(static_cast<CardCode>(value))});
  }
  assets.push_back({"back", kCardSize, Colours::Vga16});
  for (int frame = 0; frame < kFrames; ++frame) {
    assets.push_back({QString("vv%1").arg(frame), kFrameSize, Colours::Vga16});
  }
  assets.push_back({"icon", kFrameSize, Colours::Vga16OnClear});
  return assets;
}

const QSet<QRgb> kVga = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                         0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                         0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
const QSet<QRgb> kBlackAndWhite = {0xff000000, 0xffffffff};
constexpr QRgb kRed = 0xffff0000;

QImage Load(const QString& name, int scale) {
  return QImage(QStringLiteral(":/") + name + (scale == 2 ? "@2x.png" : ".png"));
}

// Every colour of the picture, with all fully transparent pixels counted as one.
QSet<QRgb> ColoursOf(const QImage& image) {
  QSet<QRgb> colours;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb colour = argb.pixel(x, y);
      colours.insert(qAlpha(colour) == 0 ? 0u : colour);
    }
  }
  return colours;
}

bool HasColour(const QImage& image, QRect logical_region, int scale, QRgb colour) {
  const QRect region(logical_region.topLeft() * scale, logical_region.size() * scale);
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (image.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

TEST(AssetsTest, EveryPictureHasItsSizeAndKeepsToItsColours) {
  for (const Asset& asset : AllAssets()) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE(asset.name.toStdString() + " at " + std::to_string(scale) + "x");
      const QImage image = Load(asset.name, scale);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), asset.size * scale);
      EXPECT_EQ(image.format(), QImage::Format_Indexed8);
      QSet<QRgb> colours = ColoursOf(image);
      switch (asset.colours) {
        case Colours::BlackAndWhite:
          EXPECT_LE(image.colorCount(), 2);
          EXPECT_TRUE(kBlackAndWhite.contains(colours));
          break;
        case Colours::Vga16:
          EXPECT_TRUE(kVga.contains(colours));
          EXPECT_FALSE(image.hasAlphaChannel());
          break;
        case Colours::Vga16OnClear:
          EXPECT_TRUE(colours.contains(0u)) << "the icon's background shows through";
          colours.remove(0u);
          EXPECT_TRUE(kVga.contains(colours));
          break;
      }
    }
  }
}

// The corner indexes are where a player reads the suit's colour at a glance.
TEST(AssetsTest, CornerIndexesAreRedExactlyOnDiamondsAndHearts) {
  const QRect upper_corner(1, 2, 11, 21);
  const QRect lower_corner(71 - 12, 96 - 23, 11, 21);
  for (int value = 0; value < kDeckSize; ++value) {
    const auto code = static_cast<CardCode>(value);
    for (int scale : {1, 2}) {
      SCOPED_TRACE("card " + std::to_string(value) + " at " + std::to_string(scale) + "x");
      const QImage face =
          Load(QString::asprintf("card%02d", value), scale).convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(HasColour(face, upper_corner, scale, kRed), IsRed(code));
      EXPECT_EQ(HasColour(face, lower_corner, scale, kRed), IsRed(code));
    }
  }
}

// A face drawn twice under two codes would put the wrong card on the table.
TEST(AssetsTest, NoTwoFacesAreAlike) {
  for (int first = 0; first < kDeckSize; ++first) {
    const QImage a = Load(QString::asprintf("card%02d", first), 1);
    for (int second = first + 1; second < kDeckSize; ++second) {
      EXPECT_NE(
          a.convertToFormat(QImage::Format_RGB32),
          Load(QString::asprintf("card%02d", second), 1).convertToFormat(QImage::Format_RGB32))
          << "cards " << first << " and " << second;
    }
  }
}

// The jacks, queens and kings of every suit.
std::vector<CardCode> Courts() {
  std::vector<CardCode> courts;
  for (int value = 0; value < kDeckSize; ++value) {
    if (RankOf(static_cast<CardCode>(value)) >= Rank::Jack) {
      courts.push_back(static_cast<CardCode>(value));
    }
  }
  return courts;
}

// The frame that holds a court figure, in logical pixels.
constexpr QRect kCourtFrame(13, 10, 45, 76);
// The suit sign in the frame's upper left corner, and its half-turned twin at the lower right.
constexpr QRect kFrameSign(14, 11, 9, 10);
constexpr QRect kTurnedFrameSign(71 - 14 - 9, 96 - 11 - 10, 9, 10);
// The rank letter of the upper corner index.
constexpr QRect kRankLetter(2, 4, 9, 9);

QRect Scaled(QRect logical, int scale) {
  return {logical.topLeft() * scale, logical.size() * scale};
}

QImage Face(CardCode code, int scale) {
  return Load(QString::asprintf("card%02d", code), scale).convertToFormat(QImage::Format_RGB32);
}

// Court cards are double-headed: the framed figure, suit signs and all, is its own copy turned
// half a circle about the card's centre, so it reads the same whichever way up it is dealt.
TEST(AssetsTest, EveryCourtFigureIsItsOwnHalfTurnedCopy) {
  for (CardCode code : Courts()) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE("card " + std::to_string(code) + " at " + std::to_string(scale) + "x");
      const QImage face = Face(code, scale);
      const QRect frame = Scaled(kCourtFrame, scale);
      int unlike_their_twin = 0;
      for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
          const QPoint twin(face.width() - 1 - x, face.height() - 1 - y);
          unlike_their_twin += face.pixel(x, y) != face.pixel(twin) ? 1 : 0;
        }
      }
      EXPECT_EQ(unlike_their_twin, 0);
    }
  }
}

// Where the figure's outlines lie, leaving out the suit signs of the frame.
std::vector<bool> LineDrawing(const QImage& face) {
  std::vector<bool> ink;
  for (int y = kCourtFrame.top(); y <= kCourtFrame.bottom(); ++y) {
    for (int x = kCourtFrame.left(); x <= kCourtFrame.right(); ++x) {
      const bool sign = kFrameSign.contains(x, y) || kTurnedFrameSign.contains(x, y);
      ink.push_back(!sign && face.pixel(x, y) == 0xff000000);
    }
  }
  return ink;
}

// A player tells the twelve courts apart without looking at the suit: no figure is another one
// in other colours. Their outlines differ over at least a patch the size of a hand.
TEST(AssetsTest, TheTwelveCourtFiguresAreDrawnDifferently) {
  constexpr int kAtAGlance = 60;
  const std::vector<CardCode> courts = Courts();
  for (std::size_t first = 0; first < courts.size(); ++first) {
    const std::vector<bool> a = LineDrawing(Face(courts[first], 1));
    for (std::size_t second = first + 1; second < courts.size(); ++second) {
      const std::vector<bool> b = LineDrawing(Face(courts[second], 1));
      int different = 0;
      for (std::size_t i = 0; i < a.size(); ++i) different += a[i] != b[i] ? 1 : 0;
      EXPECT_GE(different, kAtAGlance) << "cards " << courts[first] << " and " << courts[second];
    }
  }
}

// A picture drawn at 1x and doubled fills every two-by-two block of the 2x picture with one
// colour; detail drawn for the 2x picture shapes the pixels inside the blocks.
bool HasDetailFinerThanALogicalPixel(const QImage& image, QRect logical_region) {
  const QRect region = Scaled(logical_region, 2);
  for (int y = region.top(); y < region.bottom(); y += 2) {
    for (int x = region.left(); x < region.right(); x += 2) {
      const QRgb corner = image.pixel(x, y);
      if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
          image.pixel(x + 1, y + 1) != corner) {
        return true;
      }
    }
  }
  return false;
}

TEST(AssetsTest, CourtsAt2xAreDrawnFinerThanThe1xDoubled) {
  for (CardCode code : Courts()) {
    SCOPED_TRACE("card " + std::to_string(code));
    const QImage face = Face(code, 2);
    EXPECT_TRUE(HasDetailFinerThanALogicalPixel(face, kCourtFrame)) << "the figure";
    EXPECT_TRUE(HasDetailFinerThanALogicalPixel(face, kRankLetter)) << "the rank letter";
  }
}

TEST(AssetsTest, BackShowsTheThreeDiscsInTheBlackSquare) {
  struct Sample {
    QPoint logical;
    QRgb colour;
  };
  const std::vector<Sample> samples = {{{35, 65}, kRed},
                                       {{30, 73}, 0xff00ff00},
                                       {{40, 73}, 0xff0000ff},
                                       {{35, 70}, 0xff000000},
                                       {{8, 50}, 0xff008000}};
  for (int scale : {1, 2}) {
    const QImage back = Load("back", scale).convertToFormat(QImage::Format_RGB32);
    for (const Sample& sample : samples) {
      EXPECT_EQ(back.pixel(sample.logical * scale), sample.colour)
          << scale << "x at " << sample.logical.x() << "," << sample.logical.y();
    }
  }
}

struct FrameDiscs {
  bool red;
  bool green;
  bool blue;
};

// Which discs each idle frame lights: red on top, green lower left, blue lower right.
constexpr FrameDiscs kFrameDiscs[kFrames] = {
    {true, true, true},   {true, false, true}, {false, true, true},  {true, true, false},
    {true, true, true},   {true, false, true}, {false, false, true}, {false, false, false},
    {false, true, false}, {true, true, false}};

TEST(AssetsTest, EachIdleFrameLightsItsDiscsOnAnOpaqueWhiteGround) {
  const QPoint red_centre(16, 6), green_centre(10, 15), blue_centre(21, 15);
  const QRect monogram_region(4, 22, 24, 10);
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE("frame " + std::to_string(frame) + " at " + std::to_string(scale) + "x");
      const QImage image = Load(QString("vv%1").arg(frame), scale);
      EXPECT_FALSE(ColoursOf(image).contains(0u));
      const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
      const FrameDiscs& discs = kFrameDiscs[frame];
      const auto expected = [](bool shown, QRgb colour) { return shown ? colour : 0xffffffff; };
      EXPECT_EQ(rgb.pixel(red_centre * scale), expected(discs.red, kRed));
      EXPECT_EQ(rgb.pixel(green_centre * scale), expected(discs.green, 0xff00ff00));
      EXPECT_EQ(rgb.pixel(blue_centre * scale), expected(discs.blue, 0xff0000ff));
      EXPECT_EQ(rgb.pixel(QPoint(1, 1) * scale), 0xffffffffu);
      EXPECT_TRUE(HasColour(rgb, monogram_region, scale, 0xff000000)) << "the monogram";
    }
  }
}

TEST(AssetsTest, IconShowsAllThreeDiscsOnNothing) {
  for (int scale : {1, 2}) {
    const QImage icon = Load("icon", scale).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(icon.pixel(QPoint(1, 1) * scale)), 0);
    EXPECT_EQ(icon.pixel(QPoint(16, 6) * scale), kRed);
    EXPECT_EQ(icon.pixel(QPoint(10, 15) * scale), 0xff00ff00);
    EXPECT_EQ(icon.pixel(QPoint(21, 15) * scale), 0xff0000ff);
  }
}

}  // namespace
}  // namespace vortane
