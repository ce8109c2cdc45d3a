#pragma once

#include <QImage>
#include <QWidget>

#include "tests/support/frame_sides.h"

namespace vortane::testing {

// A control as its style paints it now, one image pixel to the device pixel.
inline QImage Look(QWidget& control) {
  return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the focused look differs from the plain one near the edge on all four sides of the
// control, as a frame around it does: at the middle of each side, within the outer band.
inline bool FocusFrameAllRound(const QImage& focused, const QImage& plain) {
  if (focused.size() != plain.size()) return false;
  const int band = static_cast<int>(4 * focused.devicePixelRatio());
  return SidesWithoutAFrame(focused.width(), focused.height(), band,
                            [&](int x, int y) { return focused.pixel(x, y) != plain.pixel(x, y); })
      .empty();
}

}  // namespace vortane::testing
