#include "tools/make-assets/court_heads.h"

#include <utility>

#include "tools/make-assets/court_headwear.h"
#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

using namespace vga;

// Profiles are drawn looking left; a figure looking right is their mirror image.
Shape Facing(Shape looking_left, Gaze gaze) {
  return gaze == Gaze::Right ? MirroredX(std::move(looking_left), kFigureAxis) : looking_left;
}

// The side of the card a face looks to: -1 left, +1 right, 0 for a face turned to the player.
double SideOf(Gaze gaze) {
  switch (gaze) {
    case Gaze::Left:
      return -1;
    case Gaze::Right:
      return 1;
    case Gaze::Front:
      break;
  }
  return 0;
}

// How far a profile's chin, and the beard under it, sit from the figure's axis.
constexpr double kChinShift = 2.2;

constexpr QPointF kHeadCentre(kFigureAxis, 23.5);
constexpr double kHeadRadiusX = 5;
constexpr double kHeadRadiusY = 6.5;

// A darker tone of a hair colour, for the strands of a beard and the brows.
QRgb ShadeOf(QRgb colour) {
  switch (colour) {
    case kSilver:
      return kGrey;
    case kYellow:
      return kOlive;
    case kOlive:
    case kMaroon:
      return kBlack;
    default:
      return kGrey;
  }
}

Shape LongHair() {
  return Union(
      {Ellipse({kFigureAxis, 22}, 7.5, 8.5), Polygon({{28, 20}, {43, 20}, {46, 37}, {25, 37}})});
}

// A veil of fine grey cloth over long hair, its folds showing where there are pixels for them.
void DrawVeil(Canvas& canvas) {
  canvas.FillOutlined(LongHair(), kSilver, kBlack);
  if (!canvas.fine()) return;
  canvas.Fill(Stroke({28.25, 24}, {26.75, 36}, 0.5), kWhite);
  canvas.Fill(Stroke({42.75, 24}, {44.25, 36}, 0.5), kWhite);
}

Shape Hood() {
  return Union(
      {Ellipse({kFigureAxis, 22.5}, 8, 9), Polygon({{27.5, 24}, {43.5, 24}, {48, 36}, {23, 36}})});
}

void DrawNeck(Canvas& canvas) { canvas.FillOutlined(Box({32.5, 28, 6, 5.5}), kWhite, kBlack); }

// A face turned to the side: brow, nose, lips and chin on the side it looks to, the round of
// the head behind.
Shape ProfileLookingLeft() {
  const Shape front = Polygon({{35.5, 17},
                               {31.5, 18.5},
                               {30.8, 21},
                               {30.6, 22.2},
                               {28.8, 25.2},
                               {30.6, 25.8},
                               {30.3, 27.2},
                               {31, 28},
                               {30.5, 28.8},
                               {31.3, 30.6},
                               {34.5, 31},
                               {37, 29}});
  return Union({Ellipse({36.3, 23.5}, 4.7, 6.5), front});
}

Shape FaceOutline(Gaze gaze) {
  if (gaze == Gaze::Front) return Ellipse(kHeadCentre, kHeadRadiusX, kHeadRadiusY);
  return Facing(ProfileLookingLeft(), gaze);
}

// The short hair of the crown of the head, and in profile the hair over the back of the head.
void DrawHairOverFace(Canvas& canvas, const Figure& figure) {
  const Shape head = FaceOutline(figure.gaze);
  canvas.Fill(Minus(head, Box({0, 19.5, 71, 20})), figure.hair_colour);
  if (figure.gaze == Gaze::Front) return;
  // In profile (drawn looking left) the hair covers the back of the head in a crescent.
  const Shape back_of_head = Minus(ProfileLookingLeft(), Ellipse({34, 25.5}, 4.6, 6.5));
  canvas.Fill(Facing(Minus(back_of_head, Box({0, 28, 71, 20})), figure.gaze), figure.hair_colour);
}

void DrawEye(Canvas& canvas, QPointF centre) {
  canvas.Fill(Ellipse(centre, 1, 0.5), kBlack);
  if (!canvas.fine()) return;
  // The lid above, the white of the eye and the iris below it.
  canvas.Fill(Box({centre.x() - 1, centre.y(), 2, 0.5}), kWhite);
  canvas.Fill(Box({centre.x() - 0.5, centre.y(), 1, 0.5}), kNavy);
}

void DrawBrow(Canvas& canvas, QPointF inner, QPointF outer, QRgb colour) {
  if (canvas.fine()) canvas.Fill(Stroke(inner, outer, canvas.hairline()), colour);
}

// A plain red mouth at 1x; at 2x a wider upper lip over a narrower lower one.
Shape Mouth(const Canvas& canvas, Gaze gaze) {
  if (gaze != Gaze::Front) return Facing(Box({30.5, 28, 1.5, 1}), gaze);
  if (!canvas.fine()) return Ellipse({kFigureAxis, 28.5}, 1.4, 0.5);
  return Union({Ellipse({kFigureAxis, 28.25}, 1, 0.3), Ellipse({kFigureAxis, 28.75}, 0.6, 0.3)});
}

// The ridge of the nose in shadow and the nostril under it.
void DrawNose(Canvas& canvas) {
  const double line = canvas.hairline();
  canvas.Fill(Stroke({35.5 + line / 2, 22}, {35.5 + line, 25}, line), kGrey);
  canvas.Fill(Stroke({35.5 + line / 2, 25.5}, {36.5, 25.5}, line), kGrey);
}

void DrawFeatures(Canvas& canvas, const Figure& figure) {
  const QRgb brow = ShadeOf(figure.hair_colour);
  if (figure.gaze == Gaze::Front) {
    DrawEye(canvas, {33, 21.5});
    DrawEye(canvas, {38, 21.5});
    DrawBrow(canvas, {34.25, 20.25}, {32, 20.25}, brow);
    DrawBrow(canvas, {36.75, 20.25}, {39, 20.25}, brow);
    DrawNose(canvas);
  } else {
    const double eye_x = kFigureAxis + 3 * SideOf(figure.gaze);
    DrawEye(canvas, {eye_x, 21.5});
    DrawBrow(canvas, {eye_x - 1, 20.25}, {eye_x + 1, 20.25}, brow);
  }
  canvas.Fill(Mouth(canvas, figure.gaze), kRed);
}

Shape BeardShape(Beard beard) {
  switch (beard) {
    case Beard::Moustache:
      return Polygon(
          {{32.5, 27.5}, {35.5, 26.5}, {38.5, 27.5}, {39.5, 29}, {35.5, 27.8}, {31.5, 29}});
    case Beard::Full:
      return Polygon({{30.6, 24},
                      {32.5, 27},
                      {38.5, 27},
                      {40.4, 24},
                      {40.5, 29.5},
                      {38, 33.5},
                      {35.5, 34.5},
                      {33, 33.5},
                      {30.5, 29.5}});
    case Beard::Pointed:
      return Polygon({{31, 26}, {35.5, 26.5}, {40, 26}, {39, 30.5}, {35.5, 36}, {32, 30.5}});
    case Beard::Forked:
      return Polygon({{31, 26},
                      {35.5, 26.5},
                      {40, 26},
                      {39.5, 31},
                      {38, 35.5},
                      {35.5, 32.5},
                      {33, 35.5},
                      {31.5, 31}});
    case Beard::None:
      break;
  }
  return Box({});
}

// A profile wears the beard along its jaw, moved under the turned chin and clear of the cheek.
Shape PlacedBeard(Beard style, Gaze gaze) {
  const Shape beard = BeardShape(style);
  if (gaze == Gaze::Front) return beard;
  const double shift = kChinShift * SideOf(gaze);
  const Shape moved = {beard.bounds.translated(shift, 0),
                       [beard, shift](QPointF p) { return beard.contains(p - QPointF(shift, 0)); }};
  return Minus(moved, Box({0, 0, 71, 27.5}));
}

void DrawBeard(Canvas& canvas, const Figure& figure) {
  if (figure.beard == Beard::None) return;
  if (figure.beard != Beard::Moustache) {
    canvas.FillOutlined(PlacedBeard(figure.beard, figure.gaze), figure.hair_colour, kBlack);
    const double chin = kFigureAxis + kChinShift * SideOf(figure.gaze);
    const QRgb strand = ShadeOf(figure.hair_colour);
    for (double dx : {-2.0, 0.0, 2.0}) {
      canvas.Fill(Stroke({chin + dx * 0.8, 30}, {chin + dx, 33}, canvas.hairline()), strand);
    }
  }
  // Every beard has its moustache over the lips.
  if (figure.gaze == Gaze::Front) {
    canvas.Fill(BeardShape(Beard::Moustache), figure.hair_colour);
  }
  canvas.Fill(Mouth(canvas, figure.gaze), kRed);
}

}  // namespace

void DrawHairBehind(Canvas& canvas, const Figure& figure) {
  switch (figure.hair) {
    case Hair::Long:
      canvas.FillOutlined(LongHair(), figure.hair_colour, kBlack);
      break;
    case Hair::Veiled:
      DrawVeil(canvas);
      break;
    case Hair::Hooded:
      canvas.FillOutlined(Hood(), figure.trim, kBlack);
      break;
    case Hair::Short:
      // In profile the hair is fuller at the back of the head.
      canvas.FillOutlined(Ellipse({kFigureAxis - kChinShift * SideOf(figure.gaze), 22.5}, 6.5, 7.5),
                          figure.hair_colour, kBlack);
      break;
  }
}

void DrawHead(Canvas& canvas, const Figure& figure) {
  DrawNeck(canvas);
  canvas.FillOutlined(FaceOutline(figure.gaze), kWhite, kBlack);
  DrawHairOverFace(canvas, figure);
  DrawFeatures(canvas, figure);
  DrawBeard(canvas, figure);
  DrawHeadwear(canvas, figure);
}

}  // namespace vortane::art
