/*
 * Builds a court card by painting from back to front, each layer covering the last, then replaces
 * the lower half with the upper half turned about the card's centre.
 */
#include "tools/make-assets/court.h"

#include "tools/make-assets/court_dress.h"
#include "tools/make-assets/court_figures.h"
#include "tools/make-assets/court_heads.h"
#include "tools/make-assets/court_props.h"
#include "tools/make-assets/palette.h"
#include "tools/make-assets/suit_signs.h"

namespace vortane::art {
namespace {

constexpr QRectF kFrame(13, 10, 45, 76);
constexpr QRectF kLowerHalf(0, 48, 71, 48);

void DrawFrame(Canvas& canvas, CardCode code) {
  canvas.Fill(Box(kFrame), vga::kBlack);
  canvas.Fill(Box(kFrame.adjusted(1, 1, -1, -1)), vga::kWhite);
  canvas.Fill(Placed(SuitSign(SuitOf(code)), {18.5, 16}, {7, 8}),
              IsRed(code) ? vga::kRed : vga::kBlack);
}

}  // namespace

void DrawCourt(Canvas& canvas, CardCode code) {
  const Figure& figure = FigureOf(code);
  DrawFrame(canvas, code);
  DrawHairBehind(canvas, figure);
  DrawDress(canvas, RankOf(code), figure);
  DrawHead(canvas, figure);
  DrawHeld(canvas, figure);
  canvas.Fill(Box({kFrame.left(), 47, kFrame.width(), 1}), vga::kBlack);
  // This must come last: it overwrites what spilled below 48, such as the ring under a goblet's
  // foot, and doubles the rule at 47.
  canvas.CopyTurned(kLowerHalf);
}

}  // namespace vortane::art
