#include "desktop/keyboard_focus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <optional>

#include "desktop/x11_window.h"

namespace vortane {

namespace {

bool HasXFocus(const X11Window& x_window) {
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(
      x_window.connection, xcb_get_input_focus(x_window.connection), nullptr);
  const bool has = reply != nullptr && reply->focus == x_window.window;
  std::free(reply);
  return has;
}

}  // namespace

void TakeKeyboardWithoutWindowManager(QWindow& window) {
  const std::optional<X11Window> x_window = X11WindowOf(window);
  if (!x_window || x_window->WindowManagerRuns()) return;
  // With no window manager to ask, Qt sets X's input focus itself, once the window is mapped.
  window.requestActivate();
}

void TakeBackKeyboardAfterPage(QWindow& window) {
  if (QGuiApplication::focusWindow() == &window) return;
  const std::optional<X11Window> x_window = X11WindowOf(window);
  if (!x_window || !HasXFocus(*x_window)) return;
  // A request to the window manager to activate a window it takes for active already moves no
  // focus either: the window is told what X would have told it, had the focus come to it now.
  xcb_focus_in_event_t focus_in{};
  focus_in.response_type = XCB_FOCUS_IN;
  focus_in.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
  focus_in.event = x_window->window;
  focus_in.mode = XCB_NOTIFY_MODE_NORMAL;
  xcb_send_event(x_window->connection, 0, x_window->window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&focus_in));
  xcb_flush(x_window->connection);
}

}  // namespace vortane
