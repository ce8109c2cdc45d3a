/*
 * Paints the one piece of headwear a figure names, at fixed card coordinates around kFigureAxis,
 * whichever way the face is turned. Within a piece later fills cover earlier ones, so the large
 * shapes go first and the jewels and highlights follow. The crowns, the tiara and the coronet have
 * colours of their own, while the cap and the beret take theirs from the figure's robe and trim.
 */
#include "tools/make-assets/court_headwear.h"

#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

using namespace vga;

void DrawOpenCrown(Canvas& canvas) {
  const Shape crown =
      Polygon({{29, 19.5}, {28, 12}, {31.5, 15}, {35.5, 10.8}, {39.5, 15}, {43, 12}, {42, 19.5}});
  canvas.FillOutlined(crown, kYellow, kBlack);
  canvas.Fill(Box({29, 17, 13, 1}), kOlive);
  for (double x : {31.5, 35.5, 39.5}) canvas.Fill(Ellipse({x, 16.5}, 0.8, 1), kRed);
  if (!canvas.fine()) return;
  // Each glint sits about a pixel below its point, where the gold is wide enough to hold it: the
  // middle one is at 11.9 under a tip at 10.8.
  for (QPointF tip : {QPointF(28.6, 12.9), QPointF(35.5, 11.9), QPointF(42.4, 12.9)}) {
    canvas.Fill(Disc(tip, 0.5), kWhite);
  }
  canvas.Fill(Box({29.5, 18.5, 12, 0.5}), kOlive);
}

void DrawArchedCrown(Canvas& canvas) {
  // Taking away the card-wide box from 17.5 down leaves a dome from 13 to 17.5; the band drawn
  // later from 16.5 hides the cut edge.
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
    // Pearls 1.8 wide stand 2.25 apart, leaving 0.45 between them, so a ring of the default width
    // would eat into the pearl before.
    canvas.FillOutlined(Disc({x, 15}, 0.9), kWhite, kBlack, 0.5);
  }
  canvas.Fill(Box({35, 17, 1, 1.5}), kRed);
}

void DrawFeatheredCap(Canvas& canvas, const Figure& figure) {
  const Shape plume = Polygon(
      {{40.5, 16.5}, {42, 13.5}, {45, 11.5}, {49, 11.2}, {47, 12.5}, {44.5, 14.5}, {42.5, 17}});
  // The plume goes first so that the cap covers its root.
  canvas.FillOutlined(plume, figure.robe, kBlack);
  if (canvas.fine()) canvas.Fill(Stroke({41.75, 15.75}, {47.25, 11.75}, 0.5), kWhite);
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

}  // namespace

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
    // This is the jack of spades, whose hood DrawHairBehind has already drawn.
    case Headwear::None:
      break;
  }
}

}  // namespace vortane::art
