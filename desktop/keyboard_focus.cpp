#include "desktop/keyboard_focus.h"

#include <QWindow>
#include <optional>

#include "desktop/x11_window.h"

namespace vortane {

void TakeKeyboardWithoutWindowManager(QWindow& window) {
  const std::optional<X11Window> x_window = X11WindowOf(window);
  if (!x_window || x_window->WindowManagerRuns()) return;
  // With no window manager to ask, Qt sets X's input focus itself, once the window is mapped.
  window.requestActivate();
}

}  // namespace vortane
