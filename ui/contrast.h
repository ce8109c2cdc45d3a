#pragma once

class QColor;

namespace vortane {

// Black on a light ground, white on a dark one; either stands out more than 4:1 from the
// ground, and from the table's green around it.
QColor InkThatStandsOutFrom(const QColor& ground);

}  // namespace vortane
