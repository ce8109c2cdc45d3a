/*
 * Builds the emblem from shapes in logical pixels and paints it for the card back, the idle frames
 * and the window icon. Monogram scales letters defined in the unit square into place, and
 * DrawDiscs paints the discs asked for. The idle frames and the icon share one small drawing, so a
 * change to its layout alters both.
 */
#include "tools/make-assets/emblem.h"

#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

constexpr QRectF kCardRect(0, 0, 71, 96);
constexpr double kCardRadius = 4.0;

Shape LetterV() {
  return Polygon({{-0.5, -0.5},
                  {-0.15, -0.5},
                  {0.0, 0.12},
                  {0.15, -0.5},
                  {0.5, -0.5},
                  {0.14, 0.5},
                  {-0.14, 0.5}});
}

Shape LetterT() { return Union({Box({-0.5, -0.5, 1.0, 0.3}), Box({-0.17, -0.2, 0.34, 0.7})}); }

// The two letters side by side in `box`, with a gap of `gap` logical pixels between them.
Shape Monogram(QRectF box, double gap) {
  // The letters share equally what the gap leaves: the small box of 20 with a gap of 2 gives
  // letters 9 wide, centred at x = 10.5 and 21.5, right under the green and blue discs.
  const QSizeF letter((box.width() - gap) / 2, box.height());
  const double centre_y = box.center().y();
  return Union({Placed(LetterV(), {box.left() + letter.width() / 2, centre_y}, letter),
                Placed(LetterT(), {box.right() - letter.width() / 2, centre_y}, letter)});
}

struct DiscLayout {
  QPointF red;
  QPointF green;
  QPointF blue;
  double radius;
};

void DrawDiscs(Canvas& canvas, const DiscLayout& layout, Discs discs, double outline) {
  const auto draw = [&](bool shown, QPointF centre, QRgb colour) {
    if (shown) canvas.FillOutlined(Disc(centre, layout.radius), colour, vga::kBlack, outline);
  };
  draw(discs.red, layout.red, vga::kRed);
  draw(discs.green, layout.green, vga::kLime);
  draw(discs.blue, layout.blue, vga::kBlue);
}

// The emblem of the 32 x 32 pictures: discs in the upper part, the monogram beneath.
constexpr DiscLayout kSmallDiscs = {{16, 6.5}, {10.5, 15.5}, {21.5, 15.5}, 4.5};
constexpr QRectF kSmallMonogram(6, 22.5, 20, 8);

void DrawSmallEmblem(Canvas& canvas, Discs discs) {
  DrawDiscs(canvas, kSmallDiscs, discs, 1.0);
  canvas.FillOutlined(Monogram(kSmallMonogram, 2), vga::kWhite, vga::kBlack);
}

}  // namespace

Shape CardShape(QRectF rect, double radius) {
  // The inner corners are the centres of the corner discs, and the two boxes fill the cross
  // between them, so the radius must not exceed half the shorter side.
  const QRectF inner = rect.adjusted(radius, radius, -radius, -radius);
  return Union({Box(rect.adjusted(radius, 0, -radius, 0)),
                Box(rect.adjusted(0, radius, 0, -radius)), Disc(inner.topLeft(), radius),
                Disc(inner.topRight(), radius), Disc(inner.bottomLeft(), radius),
                Disc(inner.bottomRight(), radius)});
}

void DrawBack(Canvas& canvas) {
  canvas.Fill(CardShape(kCardRect, kCardRadius), vga::kBlack);
  // Inset and radius both change by one, so the corner centres stay at (4, 4) and the black rim
  // keeps its width round the bend.
  canvas.Fill(CardShape(kCardRect.adjusted(1, 1, -1, -1), kCardRadius - 1), vga::kGreen);
  const Shape line = CardShape(kCardRect.adjusted(3, 3, -3, -3), kCardRadius - 2);
  canvas.Fill(Minus(line, CardShape(kCardRect.adjusted(4, 4, -4, -4), kCardRadius - 2)),
              vga::kWhite);
  canvas.Fill(Monogram({12, 18, 47, 34}, 3), vga::kSilver);
  canvas.Fill(Box({25, 60, 21, 19}), vga::kBlack);
  // The black box already sets the discs off, so their outline width is zero.
  DrawDiscs(canvas, {{35.5, 65}, {30.5, 73.5}, {40.5, 73.5}, 3.5}, {true, true, true}, 0.0);
}

void DrawIdleFrame(Canvas& canvas, Discs discs) { DrawSmallEmblem(canvas, discs); }

void DrawIcon(Canvas& canvas) { DrawSmallEmblem(canvas, {true, true, true}); }

}  // namespace vortane::art
