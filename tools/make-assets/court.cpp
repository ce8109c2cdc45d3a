#include "tools/make-assets/court.h"

#include "tools/make-assets/palette.h"
#include "tools/make-assets/suit_signs.h"

namespace vortane::art {
namespace {

constexpr QRectF kFrame(13, 10, 45, 76);
constexpr QRectF kLowerHalf(0, 48, 71, 48);
constexpr double kMidX = 35.5;

// The robe colours: red suits wear red with blue, black suits blue with red.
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
  canvas.Fill(Placed(SuitSign(SuitOf(code)), {19, 16.5}, {7, 8}), livery.sign);
}

void DrawRobe(Canvas& canvas, const Livery& livery) {
  const Shape robe = Polygon({{16, 48}, {19, 37}, {28, 32}, {43, 32}, {52, 37}, {55, 48}});
  canvas.FillOutlined(robe, livery.robe, vga::kBlack);
  canvas.FillOutlined(Polygon({{32, 48}, {33, 33}, {38, 33}, {39, 48}}), livery.trim, vga::kBlack);
  canvas.Fill(Box({kFrame.left(), 47, kFrame.width(), 1}), vga::kBlack);
}

void DrawHead(Canvas& canvas) {
  canvas.FillOutlined(Box({32.5, 28, 6, 4}), vga::kWhite, vga::kBlack);
  canvas.FillOutlined(Ellipse({kMidX, 23.5}, 5.5, 6.5), vga::kWhite, vga::kBlack);
  canvas.Fill(Box({32, 22, 2, 1}), vga::kBlack);
  canvas.Fill(Box({37, 22, 2, 1}), vga::kBlack);
  canvas.Fill(Box({35, 23, 1, 3}), vga::kBlack);
  canvas.Fill(Box({34, 27, 3, 1}), vga::kRed);
}

void DrawKing(Canvas& canvas, const Livery& livery) {
  DrawRobe(canvas, livery);
  // Ermine collar.
  canvas.FillOutlined(Box({26, 32, 19, 3}), vga::kWhite, vga::kBlack);
  DrawHead(canvas);
  canvas.FillOutlined(Polygon({{30, 25}, {41, 25}, {40, 30}, {35.5, 33}, {31, 30}}), vga::kSilver,
                      vga::kBlack);
  canvas.Fill(Box({32, 26, 7, 1}), vga::kBlack);
  const Shape crown =
      Polygon({{29, 18}, {29, 12}, {32, 15}, {35.5, 11}, {39, 15}, {42, 12}, {42, 18}});
  canvas.FillOutlined(crown, vga::kYellow, vga::kBlack);
  canvas.Fill(Box({35, 15, 1, 2}), vga::kRed);
  // The sword behind his shoulder.
  canvas.FillOutlined(Box({50, 13, 2, 27}), vga::kSilver, vga::kBlack);
  canvas.FillOutlined(Box({47, 40, 8, 2}), vga::kYellow, vga::kBlack);
}

void DrawQueen(Canvas& canvas, const Livery& livery) {
  canvas.FillOutlined(Ellipse({kMidX, 27}, 8.5, 12), vga::kYellow, vga::kBlack);
  DrawRobe(canvas, livery);
  DrawHead(canvas);
  canvas.FillOutlined(Polygon({{30, 17}, {32, 14}, {35.5, 12}, {39, 14}, {41, 17}}), vga::kYellow,
                      vga::kBlack);
  canvas.Fill(Box({35, 14, 1, 2}), vga::kRed);
  // A rose on a long stem.
  canvas.Fill(Box({50, 22, 1, 20}), vga::kGreen);
  canvas.FillOutlined(Disc({50.5, 19}, 3.5), vga::kRed, vga::kBlack);
}

void DrawJack(Canvas& canvas, const Livery& livery) {
  DrawRobe(canvas, livery);
  DrawHead(canvas);
  canvas.FillOutlined(Ellipse({kMidX, 17}, 8, 3.5), livery.trim, vga::kBlack);
  canvas.FillOutlined(Polygon({{40, 16}, {46, 11}, {49, 12}, {42, 17}}), vga::kTeal, vga::kBlack);
  // His halberd.
  canvas.Fill(Box({50, 14, 1, 33}), vga::kMaroon);
  canvas.FillOutlined(Polygon({{51, 14}, {55, 16}, {55, 20}, {51, 18}}), vga::kSilver, vga::kBlack);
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
  canvas.CopyTurned(kLowerHalf);
}

}  // namespace vortane::art
