#include "tools/make-assets/court_dress.h"

#include <cmath>

#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

using namespace vga;

Shape Shoulders() {
  return Polygon({{15, 48}, {16, 39}, {22, 33.5}, {49, 33.5}, {55, 39}, {56, 48}});
}

void DrawShoulders(Canvas& canvas, QRgb colour) {
  canvas.FillOutlined(Shoulders(), colour, kBlack);
}

// Cloth of gold: small dots in staggered rows over the cloth, twice as close and half the size
// where the picture has the pixels for them.
Shape Brocade(Shape cloth, const Canvas& canvas) {
  const double spacing = 4.0 / canvas.scale();
  const double radius = canvas.fine() ? 0.3 : 0.5;
  return {cloth.bounds, [cloth, spacing, radius](QPointF p) {
            if (!cloth.contains(p)) return false;
            // The dots sit a quarter pixel off the grid, at a device pixel's centre at any scale.
            const double row = std::round((p.y() - 0.25) / spacing);
            const double shift = std::fmod(std::abs(row), 2.0) * spacing / 2;
            const double column = std::round((p.x() - 0.25 - shift) / spacing);
            const QPointF dot(0.25 + shift + column * spacing, 0.25 + row * spacing);
            const QPointF d = p - dot;
            return QPointF::dotProduct(d, d) <= radius * radius;
          }};
}

void DrawBrocadedShoulders(Canvas& canvas, const Figure& figure) {
  DrawShoulders(canvas, figure.robe);
  canvas.Fill(Brocade(Shoulders(), canvas), figure.robe == kYellow ? kRed : kYellow);
}

// Sleeves of the trim colour, with gold cuffs at the bottom of the picture.
void DrawSleeves(Canvas& canvas, const Figure& figure) {
  const Shape sleeve = Polygon({{15.5, 48}, {16, 39}, {21, 34.5}, {25, 36}, {22, 48}});
  canvas.FillOutlined(sleeve, figure.trim, kBlack);
  canvas.FillOutlined(MirroredX(sleeve, kFigureAxis), figure.trim, kBlack);
  canvas.Fill(Stroke({19, 40}, {18, 46}, 1), kYellow);
  canvas.Fill(Stroke({52, 40}, {53, 46}, 1), kYellow);
}

void DrawKingsRobe(Canvas& canvas, const Figure& figure) {
  DrawBrocadedShoulders(canvas, figure);
  canvas.FillOutlined(Polygon({{31, 48}, {32.5, 34}, {38.5, 34}, {40, 48}}), figure.trim, kBlack);
  for (double y : {40.0, 43.5, 47.0}) canvas.Fill(Disc({kFigureAxis, y}, 0.8), kYellow);
  DrawSleeves(canvas, figure);
  const Shape ermine =
      Polygon({{20, 36}, {24, 32.5}, {47, 32.5}, {51, 36}, {47, 38.5}, {24, 38.5}});
  canvas.FillOutlined(ermine, kWhite, kBlack);
  for (double x : {24.5, 29.5, 41.5, 46.5}) {
    canvas.Fill(Box({x - 0.5, 35, 1, 2}), kBlack);
    if (canvas.fine()) canvas.Fill(Box({x - 1, 34.5, 2, 0.5}), kBlack);
  }
}

void DrawQueensGown(Canvas& canvas, const Figure& figure) {
  DrawBrocadedShoulders(canvas, figure);
  DrawSleeves(canvas, figure);
  canvas.FillOutlined(Polygon({{28, 33.5}, {43, 33.5}, {41.5, 38}, {29.5, 38}}), kWhite, kBlack);
  canvas.FillOutlined(Polygon({{29.5, 38}, {41.5, 38}, {37.5, 48}, {33.5, 48}}), figure.trim,
                      kBlack);
  canvas.Fill(Stroke({30, 34.5}, {kFigureAxis, 37}, 1), kYellow);
  canvas.Fill(Stroke({41, 34.5}, {kFigureAxis, 37}, 1), kYellow);
  canvas.Fill(Disc({kFigureAxis, 37.5}, 1.2), kRed);
  if (!canvas.fine()) return;
  // Lacing across the stomacher.
  for (double y : {40.25, 42.75, 45.25}) {
    canvas.Fill(Stroke({33.5, y}, {37.5, y + 1}, 0.5), kYellow);
    canvas.Fill(Stroke({37.5, y}, {33.5, y + 1}, 0.5), kYellow);
  }
}

void DrawJacksTunic(Canvas& canvas, const Figure& figure) {
  DrawShoulders(canvas, figure.robe);
  for (double x : {28.5, 42.5}) {
    canvas.Fill(Box({x - 1.5, 34, 3, 14}), figure.trim);
    if (canvas.fine()) canvas.Fill(Box({x - 0.25, 34, 0.5, 14}), kYellow);
  }
  DrawSleeves(canvas, figure);
  canvas.FillOutlined(Polygon({{27, 33}, {44, 33}, {40, 37}, {31, 37}}), kWhite, kBlack);
  if (canvas.fine()) {
    for (double x : {31.75, 35.25, 38.75})
      canvas.Fill(Stroke({x, 33.5}, {x + 0.5, 36.5}, 0.5), kSilver);
  }
}

}  // namespace

void DrawDress(Canvas& canvas, Rank rank, const Figure& figure) {
  switch (rank) {
    case Rank::King:
      DrawKingsRobe(canvas, figure);
      break;
    case Rank::Queen:
      DrawQueensGown(canvas, figure);
      break;
    default:
      DrawJacksTunic(canvas, figure);
  }
}

}  // namespace vortane::art
