/*
 * Builds regions as a bounding box paired with a point test, and combines them into larger ones.
 * The combining functions keep their inputs inside the new test, so a result stays usable after
 * its parts are gone. A query on a composite runs down through the nested tests, and Placed and
 * MirroredX take the point back to the original shape's coordinates instead of moving the shape.
 */
#include "tools/make-assets/shape.h"

#include <QPolygonF>
#include <QSizeF>
#include <array>
#include <cmath>
#include <utility>

namespace vortane::art {

Shape Disc(QPointF centre, double radius) { return Ellipse(centre, radius, radius); }

Shape Ellipse(QPointF centre, double radius_x, double radius_y) {
  return {QRectF(centre.x() - radius_x, centre.y() - radius_y, 2 * radius_x, 2 * radius_y),
          [=](QPointF p) {
            const double dx = (p.x() - centre.x()) / radius_x;
            const double dy = (p.y() - centre.y()) / radius_y;
            return dx * dx + dy * dy <= 1.0;
          }};
}

Shape Box(QRectF rect) {
  return {rect, [=](QPointF p) {
            return p.x() >= rect.left() && p.x() <= rect.right() && p.y() >= rect.top() &&
                   p.y() <= rect.bottom();
          }};
}

Shape Polygon(std::vector<QPointF> corners) {
  const QPolygonF polygon(QList<QPointF>(corners.begin(), corners.end()));
  return {polygon.boundingRect(),
          [polygon](QPointF p) { return polygon.containsPoint(p, Qt::OddEvenFill); }};
}

Shape Stroke(QPointF a, QPointF b, double width) {
  const double half = width / 2;
  const QRectF bounds = QRectF(a, b).normalized().adjusted(-half, -half, half, half);
  return {bounds, [=](QPointF p) {
            const QPointF ab = b - a;
            const double length2 = QPointF::dotProduct(ab, ab);
            // A stroke of zero length has no direction, so t is 0 and the shape becomes a disc
            // round a.
            double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0;
            // Holding t within the segment makes points beyond an end measure their distance to
            // that end, which rounds it.
            t = std::clamp(t, 0.0, 1.0);
            const QPointF d = p - (a + t * ab);
            return QPointF::dotProduct(d, d) <= half * half;
          }};
}

Shape Union(std::vector<Shape> parts) {
  QRectF bounds;
  for (const Shape& part : parts) bounds = bounds.united(part.bounds);
  return {bounds, [parts = std::move(parts)](QPointF p) {
            for (const Shape& part : parts) {
              if (part.contains(p)) return true;
            }
            return false;
          }};
}

Shape Minus(Shape shape, Shape hole) {
  return {shape.bounds,
          [shape, hole](QPointF p) { return shape.contains(p) && !hole.contains(p); }};
}

Shape Grown(Shape shape, double width) {
  // Eight compass points and the centre approximate a disc of the given radius well enough
  // for outlines one or two pixels wide.
  const double diagonal = width * std::sqrt(0.5);
  // The diagonal points also lie at distance `width` from the centre. The set is symmetric, so
  // adding an offset to the point covers the same ground as shifting the shape.
  const std::array<QPointF, 9> offsets = {QPointF(0, 0),
                                          QPointF(width, 0),
                                          QPointF(-width, 0),
                                          QPointF(0, width),
                                          QPointF(0, -width),
                                          QPointF(diagonal, diagonal),
                                          QPointF(-diagonal, diagonal),
                                          QPointF(diagonal, -diagonal),
                                          QPointF(-diagonal, -diagonal)};
  return {shape.bounds.adjusted(-width, -width, width, width), [shape, offsets](QPointF p) {
            for (const QPointF& offset : offsets) {
              if (shape.contains(p + offset)) return true;
            }
            return false;
          }};
}

Shape Placed(const Shape& unit_shape, QPointF centre, QSizeF size, Turn turn) {
  const double sign = turn == Turn::UpsideDown ? -1.0 : 1.0;
  const QRectF bounds(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                      size.height());
  return {bounds, [=](QPointF p) {
            // Goes from the picture back to the unit square, so neither side of the size may be
            // zero. For an 11 x 12 pip turned at (20.5, 79), the point (20.5, 73) gives y = -(-6)
            // / 12 = 0.5, the foot of the sign, now on top.
            const QPointF unit(sign * (p.x() - centre.x()) / size.width(),
                               sign * (p.y() - centre.y()) / size.height());
            return unit_shape.contains(unit);
          }};
}

Shape MirroredX(Shape shape, double axis) {
  const QRectF b = shape.bounds;
  // The old right edge becomes the new left one: with the axis at 35.5, bounds from 10 to 14
  // become 57 to 61.
  const QRectF bounds(2 * axis - b.right(), b.top(), b.width(), b.height());
  return {bounds, [shape, axis](QPointF p) { return shape.contains({2 * axis - p.x(), p.y()}); }};
}

}  // namespace vortane::art
