#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <string_view>
#include <vector>

#include "tools/make-assets/shape.h"

namespace vortane::art {

// A picture being drawn at a whole-number scale. Every call speaks in logical pixels, so one
// drawing serves the 1x picture and its sharp 2x twin alike.
class Canvas {
 public:
  Canvas(QSize logical_size, int scale, QColor background);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Fill(const Shape& shape, QColor colour);
  // The shape with a ring of `outline` colour around it, `width` logical pixels wide.
  void FillOutlined(const Shape& shape, QColor colour, QColor outline, double width = 1.0);
  // A pixel glyph: one row of text per glyph row, '#' for ink; each cell is `cell` logical
  // pixels square.
  void Glyph(const std::vector<std::string_view>& rows, QPointF top_left, QColor colour,
             double cell = 1.0);
  // Fills `region` with the picture as it looks turned half a circle about its centre: the
  // way a card repeats its upper corner, or a court its upper half, upside down below.
  void CopyTurned(QRectF region);

  QSize logical_size() const { return logical_size_; }
  int scale() const { return scale_; }
  // Whether the picture has the pixels for detail finer than a logical pixel.
  bool fine() const { return scale_ > 1; }
  // The thinnest line worth drawing: a logical pixel at 1x, half of one when there are twice
  // the pixels to spend on detail.
  double hairline() const { return 1.0 / scale_; }
  // Ends the drawing and hands over the picture in full colour.
  QImage Finish();

 private:
  QSize logical_size_;
  int scale_;
  QImage image_;
  QPainter painter_;
};

}  // namespace vortane::art
