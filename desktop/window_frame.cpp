/*
 * Brings the frame told on X, or reported by Qt elsewhere, to optional logical margins, and grows
 * the client area by them.
 */
#include "desktop/window_frame.h"

#include <QWindow>

#include "desktop/x11_window.h"

namespace vortane {
namespace {

// The window manager counts in the screen's pixels; the window's geometry is in logical ones.
QMargins Logical(QMargins device, qreal ratio) {
  // Each side is rounded by itself: at a ratio of 1.5, 37 pixels become 25 and 1 stays 1.
  auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
  return {logical(device.left()), logical(device.top()), logical(device.right()),
          logical(device.bottom())};
}

}  // namespace

std::optional<QMargins> KnownFrameMargins(const X11Window& x_window, qreal device_pixel_ratio) {
  const std::optional<QMargins> told = x_window.ToldFrame();
  if (!told) return std::nullopt;
  return Logical(*told, device_pixel_ratio);
}

std::optional<QMargins> KnownFrameMargins(QWindow& window) {
  if (const std::optional<X11Window> x_window = X11WindowOf(window)) {
    // An untold frame on X stays unknown, without falling back on Qt's margins.
    return KnownFrameMargins(*x_window, window.devicePixelRatio());
  }
  const QMargins reported = window.frameMargins();
  // Here all-zero margins count as unknown, while four zeros written on X are a known frame.
  if (reported.isNull()) return std::nullopt;
  return reported;
}

QRect OuterGeometry(QWindow& window) {
  return window.geometry().marginsAdded(KnownFrameMargins(window).value_or(QMargins()));
}

}  // namespace vortane
