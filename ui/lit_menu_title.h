#pragma once

class QMenuBar;

namespace vortane {

// Lights the title the menu bar has selected, in ink that stands out from the bar, whether its
// menu is open or the player has only come to it with Alt and the arrow keys: the toolkit's own
// style lights a title only while its menu is open, so that after Alt alone nothing showed which
// title Down or Return would open.
void LightTheSelectedTitle(QMenuBar& bar);

}  // namespace vortane
