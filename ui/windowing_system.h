#pragma once

namespace vortane {

// The table places itself and its pages by their outer frames, which only an X server lets a
// program do. So where one is reachable and the player has not named a platform, the program
// runs on X11 (through XWayland in a Wayland session). Must run before the QApplication exists.
void PreferX11WhereReachable();

}  // namespace vortane
