#include "tools/make-assets/court_heads.h"

#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

using namespace vga;

// Profiles are drawn looking left; a figure looking right is their mirror image.
Shape Facing(Shape looking_left, Gaze gaze) {
  return gaze == Gaze::Right ? MirroredX(std::move(looking_left), kFigureAxis) : looking_left;
}

// The x of a feature on the face: as given for a face turned to the player, moved towards the
// gaze for a profile.
double TowardsGaze(double front_x, Gaze gaze) {
  constexpr double kProfileShift = 2.2;
  if (gaze == Gaze::Front) return front_x;
  const double shifted = front_x - kProfileShift;
  return gaze == Gaze::Left ? shifted : 2 * kFigureAxis - shifted;
}

// A darker tone of a hair colour for strands and brows, drawn only where the detail shows.
QRgb ShadeOf(QRgb colour) {
  switch (colour) {
    case kWhite:
      return kSilver;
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

bool Fine(const Canvas& canvas) { return canvas.scale() > 1; }

Shape LongHair() {
  return Union(
      {Ellipse({kFigureAxis, 22}, 7.5, 8.5), Polygon({{28, 20}, {43, 20}, {46, 37}, {25, 37}})});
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
  if (!Fine(canvas)) return;
  // The lid above, the white of the eye and the iris below it.
  canvas.Fill(Box({centre.x() - 1, centre.y(), 2, 0.5}), kWhite);
  canvas.Fill(Box({centre.x() - 0.5, centre.y(), 1, 0.5}), kNavy);
}

void DrawBrow(Canvas& canvas, QPointF inner, QPointF outer, QRgb colour) {
  if (Fine(canvas)) canvas.Fill(Stroke(inner, outer, canvas.hairline()), colour);
}

Shape Mouth(Gaze gaze) {
  if (gaze == Gaze::Front) return Ellipse({kFigureAxis, 28.5}, 1.4, 0.5);
  return Facing(Box({30.5, 28, 1.5, 1}), gaze);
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
    const double eye_x = figure.gaze == Gaze::Left ? 32.5 : 2 * kFigureAxis - 32.5;
    DrawEye(canvas, {eye_x, 21.5});
    DrawBrow(canvas, {eye_x - 1, 20.25}, {eye_x + 1, 20.25}, brow);
  }
  canvas.Fill(Mouth(figure.gaze), kRed);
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
Shape PlacedBeard(const Figure& figure) {
  const Shape beard = BeardShape(figure.beard);
  if (figure.gaze == Gaze::Front) return beard;
  const double shift = TowardsGaze(kFigureAxis, figure.gaze) - kFigureAxis;
  const Shape moved = {beard.bounds.translated(shift, 0),
                       [beard, shift](QPointF p) { return beard.contains(p - QPointF(shift, 0)); }};
  return Minus(moved, Box({0, 0, 71, 27.5}));
}

void DrawBeard(Canvas& canvas, const Figure& figure) {
  if (figure.beard == Beard::None) return;
  const Shape beard = PlacedBeard(figure);
  if (figure.beard == Beard::Moustache) {
    canvas.Fill(beard, figure.hair_colour);
    return;
  }
  canvas.FillOutlined(beard, figure.hair_colour, kBlack);
  const double chin = TowardsGaze(kFigureAxis, figure.gaze);
  const QRgb strand = ShadeOf(figure.hair_colour);
  for (double dx : {-2.0, 0.0, 2.0}) {
    canvas.Fill(Stroke({chin + dx * 0.8, 30}, {chin + dx, 33}, canvas.hairline()), strand);
  }
  canvas.Fill(Mouth(figure.gaze), kRed);
}

void DrawOpenCrown(Canvas& canvas) {
  const Shape crown =
      Polygon({{29, 19.5}, {28, 12}, {31.5, 15}, {35.5, 10.8}, {39.5, 15}, {43, 12}, {42, 19.5}});
  canvas.FillOutlined(crown, kYellow, kBlack);
  canvas.Fill(Box({29, 17, 13, 1}), kOlive);
  for (double x : {31.5, 35.5, 39.5}) canvas.Fill(Ellipse({x, 16.5}, 0.8, 1), kRed);
  if (!Fine(canvas)) return;
  for (QPointF tip : {QPointF(28.6, 12.9), QPointF(35.5, 11.9), QPointF(42.4, 12.9)}) {
    canvas.Fill(Disc(tip, 0.5), kWhite);
  }
  canvas.Fill(Box({29.5, 18.5, 12, 0.5}), kOlive);
}

void DrawArchedCrown(Canvas& canvas) {
  canvas.FillOutlined(Minus(Ellipse({kFigureAxis, 17.5}, 5.5, 4.5), Box({0, 17.5, 71, 5})), kRed,
                      kBlack);
  canvas.Fill(Stroke({kFigureAxis, 13}, {kFigureAxis, 17}, 1), kYellow);
  canvas.Fill(Stroke({31.5, 14.5}, {31, 17}, canvas.hairline()), kYellow);
  canvas.Fill(Stroke({39.5, 14.5}, {40, 17}, canvas.hairline()), kYellow);
  canvas.FillOutlined(Disc({kFigureAxis, 12.2}, 1.2), kYellow, kBlack);
  canvas.FillOutlined(Box({29.5, 16.5, 12, 3}), kYellow, kBlack);
  for (double x : {32.0, 35.5, 39.0}) canvas.Fill(Box({x - 0.5, 17.5, 1, 1}), kBlue);
}

void DrawTiara(Canvas& canvas) {
  canvas.Fill(Polygon({{30, 18}, {41, 18}, {40, 16}, {31, 16}}), kOlive);
  const Shape tiara =
      Polygon({{30, 17}, {32, 14}, {34, 15.5}, {35.5, 12.5}, {37, 15.5}, {39, 14}, {41, 17}});
  canvas.FillOutlined(tiara, kYellow, kBlack);
  canvas.Fill(Ellipse({kFigureAxis, 15}, 0.6, 1), kFuchsia);
}

void DrawCoronet(Canvas& canvas) {
  canvas.FillOutlined(Box({30, 16.5, 11, 2.5}), kYellow, kBlack);
  for (double x : {31.0, 33.25, 35.5, 37.75, 40.0}) {
    canvas.FillOutlined(Disc({x, 15}, 0.9), kWhite, kBlack, 0.5);
  }
  canvas.Fill(Box({35, 17, 1, 1.5}), kRed);
}

void DrawFeatheredCap(Canvas& canvas, const Figure& figure) {
  const Shape plume = Polygon(
      {{40.5, 16.5}, {42, 13.5}, {45, 11.5}, {49, 11.2}, {47, 12.5}, {44.5, 14.5}, {42.5, 17}});
  canvas.FillOutlined(plume, figure.robe, kBlack);
  if (Fine(canvas)) canvas.Fill(Stroke({41.75, 15.75}, {47.25, 11.75}, 0.5), kWhite);
  canvas.FillOutlined(Ellipse({kFigureAxis, 16.5}, 8.5, 3.5), figure.trim, kBlack);
  canvas.Fill(Box({27.5, 18, 16, 1}), kYellow);
}

void DrawBeret(Canvas& canvas, const Figure& figure) {
  const Shape beret = Polygon({{25.5, 17.5},
                               {27, 14.5},
                               {32, 12.5},
                               {39, 12.5},
                               {44, 14},
                               {46.5, 16.5},
                               {42, 19},
                               {29, 19.2}});
  canvas.FillOutlined(beret, figure.trim, kBlack);
  canvas.Fill(Box({29, 18, 13, 1}), figure.robe);
  canvas.FillOutlined(Disc({41.5, 15}, 1), kRed, kBlack, 0.5);
}

void DrawHeadwear(Canvas& canvas, const Figure& figure) {
  switch (figure.headwear) {
    case Headwear::OpenCrown:
      DrawOpenCrown(canvas);
      break;
    case Headwear::ArchedCrown:
      DrawArchedCrown(canvas);
      break;
    case Headwear::Tiara:
      DrawTiara(canvas);
      break;
    case Headwear::Coronet:
      DrawCoronet(canvas);
      break;
    case Headwear::FeatheredCap:
      DrawFeatheredCap(canvas, figure);
      break;
    case Headwear::Beret:
      DrawBeret(canvas, figure);
      break;
    case Headwear::None:
      break;
  }
}

}  // namespace

void DrawHairBehind(Canvas& canvas, const Figure& figure) {
  switch (figure.hair) {
    case Hair::Long:
      canvas.FillOutlined(LongHair(), figure.hair_colour, kBlack);
      break;
    case Hair::Veiled:
      canvas.FillOutlined(LongHair(), kSilver, kBlack);
      if (Fine(canvas)) {
        for (double x : {28.25, 42.75})
          canvas.Fill(Stroke({x, 24}, {x + (x < kFigureAxis ? -1.5 : 1.5), 36}, 0.5), kWhite);
      }
      break;
    case Hair::Hooded:
      canvas.FillOutlined(Hood(), figure.trim, kBlack);
      break;
    case Hair::Short:
      // In profile the hair is fuller at the back of the head.
      canvas.FillOutlined(
          Ellipse({2 * kFigureAxis - TowardsGaze(kFigureAxis, figure.gaze), 22.5}, 6.5, 7.5),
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
