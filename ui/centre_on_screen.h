#pragma once

#include <QPoint>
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

// The outer size of a top-level window: the frame once the platform knows it, else the client
// area plus the frame margins the platform reports.
QSize OuterSize(const QWidget& window);

}  // namespace vortane
