#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

namespace vortane::art {

// A region of the picture in logical pixels (one logical pixel is one pixel of the 1x picture).
// The painter asks it about the centre of every device pixel, so the same region gives crisp,
// symmetric edges at every scale.
struct Shape {
  QRectF bounds;
  std::function<bool(QPointF)> contains;
};

Shape Disc(QPointF centre, double radius);
Shape Ellipse(QPointF centre, double radius_x, double radius_y);
Shape Box(QRectF rect);
Shape Polygon(std::vector<QPointF> corners);
// A stroke of the given width from a to b, with round ends.
Shape Stroke(QPointF a, QPointF b, double width);

Shape Union(std::vector<Shape> parts);
Shape Minus(Shape shape, Shape hole);
// The shape grown by `width` all round: its outline ring is Minus(Grown(s, w), s).
Shape Grown(Shape shape, double width);
// Maps the unit square [-0.5, 0.5]^2 onto a box of the given size around the centre; an upside-
// down shape is turned half a circle about its centre, as the lower pips of a card are.
enum class Turn : bool { Upright, UpsideDown };
Shape Placed(const Shape& unit_shape, QPointF centre, QSizeF size, Turn turn = Turn::Upright);
// The mirror image of the shape across the vertical line x = axis.
Shape MirroredX(Shape shape, double axis);

}  // namespace vortane::art
