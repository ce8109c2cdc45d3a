/*
 * Counts X bells over a display connection of its own: the constructor subscribes to the keyboard
 * extension's bell events, and Rung drains those queued since.
 */
#include "tests/support/sound/x_bells.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace vortane::testing {

XBellCount::XBellCount(const std::string& display_name)
    : display_(XOpenDisplay(display_name.c_str())) {
  if (display_ == nullptr) return;
  int opcode = 0;
  int event_base = 0;
  int error_base = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  if (!XkbQueryExtension(display_, &opcode, &event_base, &error_base, &major, &minor)) return;
  if (!XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) return;
  // Told of the bells rung from here on only.
  XSync(display_, False);
  // Set last, so that any early return above leaves it at -1 and counting() false.
  event_base_ = event_base;
}

XBellCount::~XBellCount() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

int XBellCount::Rung() {
  if (!counting()) return rung_;
  // The round trip brings in events the server has already sent; False keeps them queued.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != event_base_) continue;
    // The extension's events share one type, so xkb_type tells them apart.
    if (reinterpret_cast<const XkbEvent&>(event).any.xkb_type == XkbBellNotify) ++rung_;
  }
  return rung_;
}

}  // namespace vortane::testing
