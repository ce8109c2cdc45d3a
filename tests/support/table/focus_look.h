#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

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

// How far two colours stand apart, as the contrast of text and its ground is reckoned: from 1,
// the same, to 21, black and white.
inline double Contrast(const QColor& one, const QColor& other) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double channel) {
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double lighter = std::max(luminance(one), luminance(other));
  const double darker = std::min(luminance(one), luminance(other));
  return (lighter + 0.05) / (darker + 0.05);
}

// How deep, in device pixels from the edge inward, a look shows a frame that stands out at
// least 3:1 from both the button's face and the cloth around it, on the side where it is
// thinnest, at the middle of each side. The face is sampled above the caption, a quarter of the
// way down the middle.
inline int FrameDepth(const QImage& look, const QColor& cloth) {
  constexpr double kLeastContrast = 3.0;
  const QColor face = look.pixelColor(look.width() / 2, look.height() / 4);
  const auto stands_out = [&](int x, int y) {
    const QColor pixel = look.pixelColor(x, y);
    return Contrast(pixel, face) >= kLeastContrast && Contrast(pixel, cloth) >= kLeastContrast;
  };
  const int w = look.width();
  const int h = look.height();
  struct Side {
    int x, y, inward_x, inward_y;
  };
  const std::array<Side, 4> sides{
      {{0, h / 2, 1, 0}, {w - 1, h / 2, -1, 0}, {w / 2, 0, 0, 1}, {w / 2, h - 1, 0, -1}}};
  int thinnest = std::min(w, h);
  for (const Side& side : sides) {
    int depth = 0;
    while (depth < std::min(w, h) / 2 &&
           stands_out(side.x + depth * side.inward_x, side.y + depth * side.inward_y)) {
      ++depth;
    }
    thinnest = std::min(thinnest, depth);
  }
  return thinnest;
}

}  // namespace vortane::testing
