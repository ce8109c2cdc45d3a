#pragma once

#include <QColor>

namespace vortane::testing {

// The colours of the table as a player sees them, written out here rather than taken from the
// layout, so that a wrong colour there shows.
inline const QColor kGreen(0, 128, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kWhite(255, 255, 255);

}  // namespace vortane::testing
