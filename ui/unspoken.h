#pragma once

class QWidget;

namespace vortane {

// Keeps a control of pure decoration, or one whose words another control already says, out of a
// screen reader's review of the table: it has no name and is never reported as showing, so that
// reading the table line by line says each fact once.
void LeaveUnspoken(QWidget& control);

}  // namespace vortane
