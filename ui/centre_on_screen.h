#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "desktop/frame_placement.h"

class QScreen;
class QWidget;

namespace vortane {

// Where a window's outer top-left corner goes so that it stands in the middle of the screen:
// half the difference of the sizes, in whole twips, truncated toward zero. A window larger than
// the screen gets a negative position.
QPoint CentredOuterPosition(QSize screen, QSize outer_window);

// The same on a screen of the desktop, which need not stand at the desktop's origin.
QPoint CentredOn(const QScreen& screen, QSize outer_window);

// Where a page's outer frame goes so that all of it lies in the screen's available area: moved
// up or down just enough, and sideways only when it sticks out there too; a page larger than the
// area keeps its top-left corner in it. A page already inside stays exactly where it is.
QPoint KeptOnScreen(QRect outer, QRect available);

// How a placement moves a top-level widget: by its client area, through the widget itself, so
// that the widget knows its place before the window system confirms it.
FramePlacement::MoveClient MoveClientOf(QWidget& window);

}  // namespace vortane
