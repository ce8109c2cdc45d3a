#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace vortane {

// The frame a window manager puts around a top-level window. On X, a window manager that offers
// it (EWMH's _NET_REQUEST_FRAME_EXTENTS) is asked before the window is first shown, and its
// answer is waited for, briefly, so that a window is placed by its outer frame the first time.
// Elsewhere, and where no window manager answers, it is what the platform reports: nothing
// until the window is on screen, and nothing at all without a window manager.
QMargins FrameMargins(QWidget& window);

// The window's outer frame on the screen: its client area grown by the frame.
QRect OuterGeometry(QWidget& window);

// Moves a top-level window so that the top-left corner of its outer frame, the frame given,
// stands at `outer`; its size is not changed.
void MoveOuterTopLeft(QWidget& window, QPoint outer, QMargins frame);

}  // namespace vortane
