#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <optional>

class QWindow;

namespace vortane {

struct X11Window;

// The frame a window manager puts around a top-level window, in the window's own (logical)
// pixels, once it has told it. On X that is the frame it has written for the window
// (_NET_FRAME_EXTENTS) or, where it writes none, the window it has put the window into; elsewhere
// what the platform reports. Nothing while it is not known: before the window manager has
// answered or framed the window, and where there is no window manager at all.
std::optional<QMargins> KnownFrameMargins(QWindow& window);
// The same, told by the X side of a window, at the window's device pixel ratio.
std::optional<QMargins> KnownFrameMargins(const X11Window& x_window, qreal device_pixel_ratio);

// The window's outer frame on the screen: its client area grown by the known frame.
QRect OuterGeometry(QWindow& window);

}  // namespace vortane
