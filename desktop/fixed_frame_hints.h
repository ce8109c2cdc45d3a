#pragma once

class QWindow;

namespace vortane {

// Tells the window manager that a fixed-size window can be moved, minimised and closed, but
// neither resized nor maximised. Qt's own Motif hints always offer resizing; window managers
// that read them would show a resize border or a maximise box. Only on X, where such hints
// exist; the window's platform window must have been made.
void OfferNoResizeNorMaximise(QWindow& window);

}  // namespace vortane
