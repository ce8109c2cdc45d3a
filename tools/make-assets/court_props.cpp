/*
 * Paints the object a court figure holds, in front of the dress and head that are already on the
 * canvas. DrawHeld picks one routine by the figure's `held` value, and that routine places its
 * parts at fixed card coordinates, whichever way the face looks. Parts are layered from back to
 * front: a shaft or stem first, then the head or bloom that hides its end, and the gripping hand
 * last, except for the shield, which shows no hand. Finer touches are added only when the canvas
 * is fine.
 */
#include "tools/make-assets/court_props.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

using namespace vga;

// The hand on the player's right holds a staff by the shoulder; the other hand holds a flower,
// a torch or an orb below the suit sign of the frame.
constexpr QPointF kRightHand(51, 41.5);
constexpr QPointF kLeftHand(22.5, 41.5);
// Equal to the x of kRightHand, so that shafts pass through the fist. Many weapon heads are placed
// by plain numbers around 51, so moving this alone would part them from their shafts.
constexpr double kStaffX = 51;

void DrawHand(Canvas& canvas, QPointF centre) {
  canvas.FillOutlined(Ellipse(centre, 2, 1.5), kWhite, kBlack);
}

// The height follows from `top`, which must be less than 46, so the foot stays at 46: a top of 12
// gives a shaft 34 long, a top of 17 one of 29.
void DrawShaft(Canvas& canvas, double top, QRgb colour) {
  canvas.FillOutlined(Box({kStaffX - 0.75, top, 1.5, 46 - top}), colour, kBlack, 0.5);
}

// An orb of gold with a band, a jewel and a cross, held up in the hand.
void DrawOrb(Canvas& canvas) {
  const QPointF centre(22.5, 36.5);
  // The union gets a single ring, with no black line where the bars cross. The cross goes before
  // the ball, which reaches up to 32.7 and so hides its foot at 33.
  canvas.FillOutlined(Union({Box({22, 29, 1, 4}), Box({21, 30, 3, 1})}), kYellow, kBlack, 0.5);
  canvas.FillOutlined(Disc(centre, 3.8), kYellow, kBlack);
  canvas.Fill(Box({18.7, 36, 7.6, 1}), kOlive);
  canvas.Fill(Box({22, 32.7, 1, 3.3}), kOlive);
  canvas.Fill(Disc(centre, 0.8), kRed);
  if (canvas.fine()) canvas.Fill(Disc({21, 34.75}, 0.5), kWhite);
  DrawHand(canvas, kLeftHand);
}

void DrawAxe(Canvas& canvas) {
  DrawShaft(canvas, 12, kMaroon);
  // The blade starts at 52 and the spike behind it ends at 50, so their rings, one pixel wide,
  // meet over the shaft at 51.
  canvas.FillOutlined(Polygon({{52, 13}, {55, 11.5}, {57, 15}, {56.5, 19}, {55, 22}, {52, 20}}),
                      kSilver, kBlack);
  canvas.FillOutlined(Polygon({{50, 14}, {47, 16.5}, {50, 18}}), kSilver, kBlack);
  if (canvas.fine()) canvas.Fill(Stroke({55.75, 13}, {55.75, 20.5}, 0.5), kWhite);
  DrawHand(canvas, kRightHand);
}

void DrawSword(Canvas& canvas) {
  canvas.FillOutlined(Polygon({{49.8, 36}, {49.8, 14}, {kStaffX, 11.5}, {52.2, 14}, {52.2, 36}}),
                      kSilver, kBlack);
  canvas.Fill(Stroke({kStaffX, 14}, {kStaffX, 35}, canvas.hairline()), kWhite);
  canvas.FillOutlined(Box({47, 36, 8, 1.5}), kYellow, kBlack);
  canvas.FillOutlined(Box({50.25, 37.5, 1.5, 7}), kMaroon, kBlack, 0.5);
  // The ring under the pommel reaches to about 47.7; DrawCourt lays its dividing rule over that
  // afterwards.
  canvas.FillOutlined(Disc({kStaffX, 45.5}, 1.2), kYellow, kBlack);
  DrawHand(canvas, kRightHand);
}

void DrawSceptre(Canvas& canvas) {
  DrawShaft(canvas, 17, kYellow);
  // A fleur of three petals on a knop.
  canvas.FillOutlined(Ellipse({kStaffX, 14}, 1.2, 2.8), kYellow, kBlack);
  // The two side petals mirror each other about 51: 50 pairs with 52, 47 with 55 and 48 with 54.
  // The knop drawn after them covers the joints.
  canvas.FillOutlined(Polygon({{50, 16.5}, {47, 13}, {48, 17.5}}), kYellow, kBlack);
  canvas.FillOutlined(Polygon({{52, 16.5}, {55, 13}, {54, 17.5}}), kYellow, kBlack);
  canvas.FillOutlined(Box({48.5, 17, 5, 1.5}), kYellow, kBlack);
  canvas.Fill(Disc({kStaffX, 24}, 1.0), kRed);
  DrawHand(canvas, kRightHand);
}

void DrawRose(Canvas& canvas) {
  canvas.Fill(Stroke({23, 28}, {22.5, 43}, 1), kGreen);
  canvas.FillOutlined(Polygon({{20, 33}, {23, 31}, {22, 35}}), kLime, kBlack, 0.5);
  // The bloom spans 22.5 to 29.5 and so covers the top of the stem at 28.
  canvas.FillOutlined(Disc({23, 26}, 3.5), kFuchsia, kBlack);
  canvas.Fill(Disc({23, 26}, 1.2), kRed);
  if (canvas.fine()) {
    canvas.Fill(Stroke({21, 24.75}, {23, 23.75}, 0.5), kRed);
    canvas.Fill(Stroke({25, 27.25}, {23, 28.25}, 0.5), kRed);
  }
  DrawHand(canvas, kLeftHand);
}

// A folded fan held up at the breast, its ribs spread from the hand.
void DrawFan(Canvas& canvas, const Figure& figure) {
  const QPointF pivot(46, 44);
  constexpr int kRibs = 7;
  const auto rib_direction = [](int rib) {
    // Since y grows downwards, angles between pi and 1.5 pi point up and to the left. Rib 0 lies
    // at 189 degrees, almost level, and rib 7 at 270, straight up. The product with 0.45 is a
    // double, so the division by kRibs keeps its fraction.
    const double angle = std::numbers::pi * (1.05 + 0.45 * rib / kRibs);
    return QPointF(std::cos(angle), std::sin(angle));
  };
  std::vector<QPointF> outline = {pivot};
  // Both edges count, so seven segments need eight rim points, which with the pivot close the
  // outline.
  for (int rib = 0; rib <= kRibs; ++rib) outline.push_back(pivot + 10 * rib_direction(rib));
  canvas.FillOutlined(Polygon(outline), kWhite, kBlack);
  for (int rib = 1; rib < kRibs; ++rib) {
    // Only the six inner ribs are drawn, half a pixel short of the rim at 10.
    canvas.Fill(Stroke(pivot, pivot + 9.5 * rib_direction(rib), canvas.hairline()), figure.trim);
  }
  DrawHand(canvas, pivot);
}

void DrawGoblet(Canvas& canvas) {
  canvas.FillOutlined(
      Polygon({{31.5, 38}, {39.5, 38}, {38.5, 41.5}, {36.5, 43}, {34.5, 43}, {32.5, 41.5}}),
      kYellow, kBlack);
  canvas.FillOutlined(Box({34.75, 43, 1.5, 3}), kYellow, kBlack, 0.5);
  canvas.FillOutlined(Ellipse({kFigureAxis, 46.5}, 3, 1), kYellow, kBlack);
  canvas.Fill(Disc({kFigureAxis, 40}, 0.8), kRed);
  if (canvas.fine()) canvas.Fill(Box({32.5, 38.5, 6, 0.5}), kOlive);
  // The hands sit 4 pixels either side of the axis and go last, to clasp the bowl over its edges.
  DrawHand(canvas, {31.5, 42});
  DrawHand(canvas, {39.5, 42});
}

void DrawLily(Canvas& canvas) {
  canvas.Fill(Stroke({22.5, 25}, {22.5, 43}, 1), kGreen);
  canvas.FillOutlined(Polygon({{22, 35}, {18.5, 31}, {21.5, 37}}), kLime, kBlack, 0.5);
  canvas.FillOutlined(Polygon({{23, 32}, {26.5, 29}, {23.5, 34}}), kLime, kBlack, 0.5);
  // Joined into one shape, the petals share a single ring and show no black lines between them.
  const Shape petals = Union(
      {Ellipse({20.5, 24}, 1.5, 2.5), Ellipse({24.5, 24}, 1.5, 2.5), Ellipse({22.5, 23}, 1.5, 3)});
  canvas.FillOutlined(petals, kWhite, kBlack);
  canvas.Fill(Disc({22.5, 25.5}, 0.8), kYellow);
  DrawHand(canvas, kLeftHand);
}

void DrawSpear(Canvas& canvas, const Figure& figure) {
  DrawShaft(canvas, 17, kMaroon);
  // The spearhead ends at 18, below the shaft's top at 17, so no gap shows between them.
  canvas.FillOutlined(Polygon({{kStaffX, 11}, {52.8, 15}, {kStaffX, 18}, {49.2, 15}}), kSilver,
                      kBlack);
  canvas.FillOutlined(Polygon({{52, 18.5}, {57, 20.5}, {52, 23}}), figure.trim, kBlack);
  DrawHand(canvas, kRightHand);
}

void DrawHalberd(Canvas& canvas) {
  DrawShaft(canvas, 13, kMaroon);
  canvas.FillOutlined(Polygon({{52, 13}, {56, 15}, {56, 21}, {52, 19}}), kSilver, kBlack);
  canvas.FillOutlined(Polygon({{50, 13}, {47.5, 15}, {50, 17}}), kSilver, kBlack);
  canvas.FillOutlined(Polygon({{kStaffX, 10.8}, {52, 13}, {50, 13}}), kSilver, kBlack, 0.5);
  DrawHand(canvas, kRightHand);
}

void DrawTorch(Canvas& canvas) {
  canvas.FillOutlined(Polygon({{21, 30}, {24, 30}, {23, 44}, {22, 44}}), kMaroon, kBlack);
  const Shape flame =
      Polygon({{22.5, 20}, {25.5, 25}, {25, 29}, {20, 29}, {19.5, 25.5}, {21.5, 24}});
  // The flame ends at 29 and its ring fills the pixel down to the handle's top at 30.
  canvas.FillOutlined(flame, kRed, kBlack);
  canvas.Fill(Polygon({{22.5, 23.5}, {24, 26.5}, {23.5, 28.5}, {21.5, 28.5}, {21, 26.5}}), kYellow);
  DrawHand(canvas, kLeftHand);
}

// A round shield on the arm across the breast, with a boss and a cross.
void DrawShield(Canvas& canvas, const Figure& figure) {
  const QPointF centre(24.5, 41);
  canvas.FillOutlined(Disc(centre, 6), figure.trim, kBlack);
  // Bars 10 long on a disc 12 across leave a pixel of the trim colour at each end.
  canvas.Fill(Box({centre.x() - 5, centre.y() - 0.5, 10, 1}), kYellow);
  canvas.Fill(Box({centre.x() - 0.5, centre.y() - 5, 1, 10}), kYellow);
  canvas.FillOutlined(Disc(centre, 1.5), kSilver, kBlack, 0.5);
  if (canvas.fine()) canvas.Fill(Disc(centre + QPointF(-0.5, -0.5), 0.4), kWhite);
}

}  // namespace

void DrawHeld(Canvas& canvas, const Figure& figure) {
  // There is no default case, so a compiler can warn when a new Held value has no routine.
  switch (figure.held) {
    case Held::Orb:
      DrawOrb(canvas);
      break;
    case Held::Axe:
      DrawAxe(canvas);
      break;
    case Held::Sword:
      DrawSword(canvas);
      break;
    case Held::Sceptre:
      DrawSceptre(canvas);
      break;
    case Held::Rose:
      DrawRose(canvas);
      break;
    case Held::Fan:
      DrawFan(canvas, figure);
      break;
    case Held::Goblet:
      DrawGoblet(canvas);
      break;
    case Held::Lily:
      DrawLily(canvas);
      break;
    case Held::Spear:
      DrawSpear(canvas, figure);
      break;
    case Held::Halberd:
      DrawHalberd(canvas);
      break;
    case Held::Torch:
      DrawTorch(canvas);
      break;
    case Held::Shield:
      DrawShield(canvas, figure);
      break;
  }
}

}  // namespace vortane::art
