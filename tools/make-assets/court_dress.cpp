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

// A pattern woven or cut into the cloth: oval marks of the given half-width and half-height,
// in staggered rows `spacing` apart.
struct Marks {
  double spacing;
  double radius_x;
  double radius_y;
};

Shape Patterned(Shape cloth, Marks marks) {
  return {cloth.bounds, [cloth, marks](QPointF p) {
            if (!cloth.contains(p)) return false;
            // The marks sit a quarter pixel off the grid, at a device pixel's centre at any scale.
            const double row = std::round((p.y() - 0.25) / marks.spacing);
            const double shift = std::fmod(std::abs(row), 2.0) * marks.spacing / 2;
            const double column = std::round((p.x() - 0.25 - shift) / marks.spacing);
            const double dx = (p.x() - 0.25 - shift - column * marks.spacing) / marks.radius_x;
            const double dy = (p.y() - 0.25 - row * marks.spacing) / marks.radius_y;
            return dx * dx + dy * dy <= 1;
          }};
}

// Cloth of gold for the king and the queen: dots of a pixel, twice as close and smaller where
// the picture has the pixels for them.
void DrawBrocadedShoulders(Canvas& canvas, const Figure& figure) {
  DrawShoulders(canvas, figure.robe);
  const Marks dots = canvas.fine() ? Marks{2, 0.3, 0.3} : Marks{4, 0.5, 0.5};
  canvas.Fill(Patterned(Shoulders(), dots), figure.robe == kYellow ? kRed : kYellow);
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
  // The black tails of the ermine, with their spread tips where the detail shows.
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

// A slashed doublet, the white shirt showing through the cuts.
void DrawJacksTunic(Canvas& canvas, const Figure& figure) {
  DrawShoulders(canvas, figure.robe);
  const Marks slashes = canvas.fine() ? Marks{4, 0.3, 1.3} : Marks{4, 0.5, 1};
  canvas.Fill(Patterned(Shoulders(), slashes), kWhite);
  for (double x : {28.5, 42.5}) {
    canvas.Fill(Box({x - 1.5, 34, 3, 14}), figure.trim);
    if (canvas.fine()) canvas.Fill(Box({x - 0.25, 34, 0.5, 14}), kYellow);
  }
  DrawSleeves(canvas, figure);
  canvas.FillOutlined(Polygon({{27, 33}, {44, 33}, {40, 37}, {31, 37}}), kWhite, kBlack);
  if (canvas.fine()) {
    for (double x : {31.75, 35.25, 38.75}) {
      canvas.Fill(Stroke({x, 33.5}, {x + 0.5, 36.5}, 0.5), kSilver);
    }
  }
}

}  // namespace

// Only the three courts wear a dress, so every rank but the king's and the queen's is the jack's.
void DrawDress(Canvas& canvas, Rank rank, const Figure& figure) {
  if (rank == Rank::King) {
    DrawKingsRobe(canvas, figure);
  } else if (rank == Rank::Queen) {
    DrawQueensGown(canvas, figure);
  } else {
    DrawJacksTunic(canvas, figure);
  }
}

}  // namespace vortane::art
