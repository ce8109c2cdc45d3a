#include "tools/make-assets/court.h"

#include "tools/make-assets/palette.h"
#include "tools/make-assets/suit_signs.h"

namespace vortane::art {
namespace {

constexpr QRectF kFrame(13, 10, 45, 76);
constexpr QRectF kLowerHalf(0, 48, 71, 48);
constexpr double kMidX = 35.5;
constexpr QPointF kFaceCentre(kMidX, 24);

// The robe colours: the red suits dress in red with blue, the black suits in blue with red.
struct Livery {
  QRgb robe;
  QRgb trim;
  QRgb sign;
};

Livery LiveryOf(CardCode code) {
  if (IsRed(code)) return {vga::kRed, vga::kBlue, vga::kRed};
  return {vga::kBlue, vga::kRed, vga::kBlack};
}

void DrawFrame(Canvas& canvas, CardCode code, const Livery& livery) {
  canvas.Fill(Box(kFrame), vga::kBlack);
  canvas.Fill(Box(kFrame.adjusted(1, 1, -1, -1)), vga::kWhite);
  canvas.Fill(Placed(SuitSign(SuitOf(code)), {18.5, 16}, {7, 8}), livery.sign);
}

Shape Pixel(double x, double y, double width = 1, double height = 1) {
  return Box({x, y, width, height});
}

// Shoulders and breast down to the middle of the card, with a panel of the trim colour and a
// row of gold buttons.
void DrawRobe(Canvas& canvas, const Livery& livery) {
  const Shape robe = Polygon({{15, 48}, {16, 39}, {22, 33.5}, {49, 33.5}, {55, 39}, {56, 48}});
  canvas.FillOutlined(robe, livery.robe, vga::kBlack);
  canvas.FillOutlined(Polygon({{31, 48}, {32.5, 34}, {38.5, 34}, {40, 48}}), livery.trim,
                      vga::kBlack);
  for (double y : {37.0, 41.0, 45.0}) canvas.Fill(Pixel(35, y, 1, 2), vga::kYellow);
  // Sleeves of the trim colour, with gold cuffs at the bottom of the picture.
  const Shape sleeve = Polygon({{15.5, 48}, {16, 39}, {21, 34.5}, {25, 36}, {22, 48}});
  canvas.FillOutlined(sleeve, livery.trim, vga::kBlack);
  canvas.FillOutlined(MirroredX(sleeve, kMidX), livery.trim, vga::kBlack);
  canvas.Fill(Stroke({19, 40}, {18, 46}, 1), vga::kYellow);
  canvas.Fill(Stroke({52, 40}, {53, 46}, 1), vga::kYellow);
}

void DrawFace(Canvas& canvas) {
  canvas.FillOutlined(Box({32.5, 29, 6, 4}), vga::kWhite, vga::kBlack);
  canvas.FillOutlined(Ellipse(kFaceCentre, 5.5, 7), vga::kWhite, vga::kBlack);
  canvas.Fill(Pixel(32, 21, 2), vga::kBlack);
  canvas.Fill(Pixel(37, 21, 2), vga::kBlack);
  canvas.Fill(Pixel(32, 23), vga::kNavy);
  canvas.Fill(Pixel(38, 23), vga::kNavy);
  canvas.Fill(Pixel(35, 23, 1, 3), vga::kGrey);
  canvas.Fill(Pixel(36, 25), vga::kGrey);
  canvas.Fill(Pixel(34, 28, 3), vga::kRed);
}

// A hand at the breast, closed round whatever the figure holds.
void DrawHand(Canvas& canvas, QPointF centre) {
  canvas.FillOutlined(Ellipse(centre, 2, 1.5), vga::kWhite, vga::kBlack);
}

// The king: a crown with jewels, a grey beard, an ermine collar and a sword.
void DrawKing(Canvas& canvas, const Livery& livery) {
  canvas.FillOutlined(Box({50, 11.5, 3, 27}), vga::kSilver, vga::kBlack);
  canvas.Fill(Pixel(51, 12, 1, 26), vga::kWhite);
  DrawRobe(canvas, livery);
  const Shape ermine = Polygon({{20, 36}, {24, 32.5}, {47, 32.5}, {51, 36}, {47, 38}, {24, 38}});
  canvas.FillOutlined(ermine, vga::kWhite, vga::kBlack);
  for (double x : {25.0, 30.0, 40.0, 45.0}) canvas.Fill(Pixel(x, 35, 1, 2), vga::kBlack);
  DrawFace(canvas);
  canvas.FillOutlined(Polygon({{29.5, 25}, {41.5, 25}, {40, 32}, {35.5, 35}, {31, 32}}),
                      vga::kSilver, vga::kBlack);
  canvas.Fill(Polygon({{31, 26}, {40, 26}, {38, 28}, {33, 28}}), vga::kGrey);
  canvas.Fill(Pixel(34, 29, 3), vga::kMaroon);
  const Shape crown =
      Polygon({{29, 19}, {28, 12}, {31.5, 15}, {35.5, 10.5}, {39.5, 15}, {43, 12}, {42, 19}});
  canvas.FillOutlined(crown, vga::kYellow, vga::kBlack);
  canvas.Fill(Pixel(29, 17, 13), vga::kOlive);
  for (double x : {31.0, 35.0, 39.0}) canvas.Fill(Pixel(x, 16, 1, 2), vga::kRed);
  canvas.FillOutlined(Pixel(47, 38, 9, 2), vga::kYellow, vga::kBlack);
  canvas.FillOutlined(Pixel(50.5, 40, 2, 6), vga::kMaroon, vga::kBlack);
  DrawHand(canvas, {51.5, 43});
}

// The queen: long golden hair, a tiara, a necklace and a rose.
void DrawQueen(Canvas& canvas, const Livery& livery) {
  canvas.FillOutlined(Polygon({{27, 16}, {44, 16}, {46, 36}, {25, 36}}), vga::kYellow, vga::kBlack);
  canvas.FillOutlined(Ellipse({kMidX, 22}, 8.5, 8), vga::kYellow, vga::kBlack);
  DrawRobe(canvas, livery);
  canvas.Fill(Stroke({27, 35}, {35.5, 39}, 1), vga::kYellow);
  canvas.Fill(Stroke({44, 35}, {35.5, 39}, 1), vga::kYellow);
  canvas.Fill(Disc({35.5, 39.5}, 1.5), vga::kRed);
  DrawFace(canvas);
  canvas.Fill(Polygon({{30, 17}, {41, 17}, {40, 15}, {31, 15}}), vga::kOlive);
  const Shape tiara =
      Polygon({{30, 16}, {32, 13}, {34, 14.5}, {35.5, 11.5}, {37, 14.5}, {39, 13}, {41, 16}});
  canvas.FillOutlined(tiara, vga::kYellow, vga::kBlack);
  canvas.Fill(Pixel(35, 13, 1, 2), vga::kFuchsia);
  // The rose on its stem, held at the breast.
  canvas.Fill(Stroke({23, 28}, {22.5, 43}, 1), vga::kGreen);
  canvas.FillOutlined(Polygon({{20, 33}, {23, 31}, {22, 35}}), vga::kLime, vga::kBlack, 0.5);
  canvas.FillOutlined(Disc({23, 26}, 3.5), vga::kFuchsia, vga::kBlack);
  canvas.Fill(Disc({23, 26}, 1.2), vga::kRed);
  DrawHand(canvas, {22.5, 41});
}

// The jack: young and beardless, a cap with a feather, and a halberd.
void DrawJack(Canvas& canvas, const Livery& livery) {
  canvas.Fill(Stroke({51, 14}, {51, 46}, 1.5), vga::kMaroon);
  canvas.FillOutlined(Polygon({{52, 13}, {56, 15}, {56, 21}, {52, 19}}), vga::kSilver, vga::kBlack);
  canvas.FillOutlined(Polygon({{50, 13}, {47.5, 15}, {50, 17}}), vga::kSilver, vga::kBlack);
  DrawRobe(canvas, livery);
  canvas.FillOutlined(Polygon({{27, 33}, {44, 33}, {40, 37}, {31, 37}}), vga::kWhite, vga::kBlack);
  canvas.FillOutlined(Ellipse({kMidX, 25}, 7.5, 7), vga::kMaroon, vga::kBlack);
  DrawFace(canvas);
  canvas.Fill(Pixel(33, 26.5, 5), vga::kMaroon);
  canvas.FillOutlined(Polygon({{40, 16}, {45, 10.5}, {48, 11}, {44, 15}, {42, 17}}), vga::kTeal,
                      vga::kBlack);
  canvas.FillOutlined(Ellipse({kMidX, 16.5}, 9, 3.5), livery.trim, vga::kBlack);
  canvas.Fill(Pixel(27, 18, 17), vga::kYellow);
  DrawHand(canvas, {50.5, 41});
}

}  // namespace

void DrawCourt(Canvas& canvas, CardCode code) {
  const Livery livery = LiveryOf(code);
  DrawFrame(canvas, code, livery);
  switch (RankOf(code)) {
    case Rank::King:
      DrawKing(canvas, livery);
      break;
    case Rank::Queen:
      DrawQueen(canvas, livery);
      break;
    default:
      DrawJack(canvas, livery);
  }
  canvas.Fill(Box({kFrame.left(), 47, kFrame.width(), 1}), vga::kBlack);
  canvas.CopyTurned(kLowerHalf);
}

}  // namespace vortane::art
