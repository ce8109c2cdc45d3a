#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vortane {

// Where a window's outer top-left corner goes so that it stands in the middle of the screen:
// half the difference of the sizes, in whole twips, truncated toward zero. A window larger than
// the screen gets a negative position.
QPoint CentredOuterPosition(QSize screen, QSize outer_window);

// Moves a top-level window so that its outer frame (caption and menu bar included) is centred on
// its screen; its size is not changed.
void CentreOnScreen(QWidget& window);

// Whether the platform has told the size of the frame around a top-level window yet: a window
// manager does so only once the window is on screen.
bool FrameIsKnown(const QWidget& window);

// Where a page's outer frame goes so that all of it lies in the screen's available area: moved
// up or down just enough, and sideways only when it sticks out there too; a page larger than the
// area keeps its top-left corner in it. A page already inside stays exactly where it is.
QPoint KeptOnScreen(QRect outer, QRect available);

}  // namespace vortane
