/*
 * Grabs and releases the X server; each XSync returns only once the server has handled the
 * request.
 */
#include "tests/support/servers/server_grab.h"

#include <X11/Xlib.h>

namespace vortane::testing {

ServerGrab::ServerGrab(XSession& session) : display_(session.Connection()) {
  XGrabServer(display_);
  XSync(display_, False);
}

void ServerGrab::Release() {
  XUngrabServer(display_);
  XSync(display_, False);
}

}  // namespace vortane::testing
