#pragma once

#include <QImage>
#include <QWidget>
#include <array>

namespace vortane::testing {

// A control as its style paints it now, one image pixel to the device pixel.
inline QImage Look(QWidget& control) {
  return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the focused look differs from the plain one near the edge on all four sides of the
// control, as a frame around it does: at the middle of each side, within the outer band.
inline bool FocusFrameAllRound(const QImage& focused, const QImage& plain) {
  if (focused.size() != plain.size()) return false;
  const qreal ratio = focused.devicePixelRatio();
  const int band = static_cast<int>(4 * ratio);
  const int w = focused.width();
  const int h = focused.height();
  auto differs = [&](int x, int y) { return focused.pixel(x, y) != plain.pixel(x, y); };
  std::array<bool, 4> side_shown{};  // left, right, top, bottom
  for (int d = 0; d < band; ++d) {
    side_shown[0] = side_shown[0] || differs(d, h / 2);
    side_shown[1] = side_shown[1] || differs(w - 1 - d, h / 2);
    side_shown[2] = side_shown[2] || differs(w / 2, d);
    side_shown[3] = side_shown[3] || differs(w / 2, h - 1 - d);
  }
  return side_shown[0] && side_shown[1] && side_shown[2] && side_shown[3];
}

}  // namespace vortane::testing
