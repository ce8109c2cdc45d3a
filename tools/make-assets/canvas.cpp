/*
 * Paints hard-edged shapes and dot-pattern glyphs, given in logical units, onto an image scaled up
 * by a whole factor. The painter stays open on the image from the constructor until Finish, so all
 * drawing has to come before that call. Later drawing replaces earlier pixels outright, alpha
 * included.
 */
#include "tools/make-assets/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vortane::art {
namespace {

// The picture turned half round. Qt 6.9 brings flipped() and deprecates mirrored(), the only way
// Qt 6.4 has.
QImage TurnedHalfRound(const QImage& image) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
  return image.flipped(Qt::Horizontal | Qt::Vertical);
#else
  return image.mirrored(true, true);
#endif
}

}  // namespace

Canvas::Canvas(QSize logical_size, int scale, QColor background)
    : logical_size_(logical_size),
      scale_(scale),
      image_(logical_size * scale, QImage::Format_ARGB32) {
  image_.fill(background);
  painter_.begin(&image_);
  // Every pixel is decided by the shapes themselves; no blending and no smoothing.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
}

void Canvas::Fill(const Shape& shape, QColor colour) {
  const QRect device = QRectF(shape.bounds.topLeft() * scale_, shape.bounds.size() * scale_)
                           .toAlignedRect()
                           .intersected(image_.rect());
  for (int y = device.top(); y <= device.bottom(); ++y) {
    int run_start = -1;
    // A pixel belongs to the shape if its centre does: at scale 2, column 3 is tested at 1.75. The
    // loop goes one column past the edge, where inside is false, to close a run that reaches it.
    for (int x = device.left(); x <= device.right() + 1; ++x) {
      const bool inside =
          x <= device.right() && shape.contains({(x + 0.5) / scale_, (y + 0.5) / scale_});
      if (inside && run_start < 0) run_start = x;
      if (!inside && run_start >= 0) {
        painter_.fillRect(QRect(run_start, y, x - run_start, 1), colour);
        run_start = -1;
      }
    }
  }
}

void Canvas::FillOutlined(const Shape& shape, QColor colour, QColor outline, double width) {
  // The larger outline goes first; in the other order it would cover the shape.
  Fill(Grown(shape, width), outline);
  Fill(shape, colour);
}

void Canvas::Glyph(const std::vector<std::string_view>& rows, QPointF top_left, QColor colour,
                   double cell) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] != '#') continue;
      const QPointF corner =
          top_left + cell * QPointF(static_cast<double>(column), static_cast<double>(row));
      painter_.fillRect(QRectF(corner * scale_, QSizeF(cell, cell) * scale_), colour);
    }
  }
}

void Canvas::CopyTurned(QRectF region) {
  // Turning makes a separate image, so the painter never reads the pixels it is writing.
  const QImage turned = TurnedHalfRound(image_);
  const QRect device = QRectF(region.topLeft() * scale_, region.size() * scale_).toAlignedRect();
  painter_.drawImage(device, turned, device);
}

QImage Canvas::Finish() {
  // The painter must let go of the image before it is moved out.
  painter_.end();
  return std::move(image_);
}

}  // namespace vortane::art
