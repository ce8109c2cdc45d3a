/*
 * Plays the settings daemon over the session's own X connection, so the session must outlive the
 * owner. The constructor fills the property, takes the selection, then broadcasts. Later changes
 * go through Publish alone, which rewrites the same window's property without a new announcement.
 */
#include "tests/support/servers/xsettings_owner.h"

#include <X11/Xlib.h>

#include <string>

namespace vortane::testing {
namespace {

// The name follows the screen number: screen 0 gives _XSETTINGS_S0.
Atom SelectionOf(Display* display) {
  const std::string name = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
  return XInternAtom(display, name.c_str(), False);
}

}  // namespace

XSettingsOwner::XSettingsOwner(XSession& session, const std::vector<std::uint8_t>& property)
    : display_(session.Connection()) {
  const Window root = DefaultRootWindow(display_);
  // Never mapped: owners keep their window out of sight.
  window_ = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
  // The settings are there before anyone is told where to find them.
  Publish(property);
  const Atom selection = SelectionOf(display_);
  XSetSelectionOwner(display_, selection, window_, CurrentTime);
  XEvent announcement{};
  announcement.xclient.type = ClientMessage;
  announcement.xclient.window = root;
  announcement.xclient.message_type = XInternAtom(display_, "MANAGER", False);
  announcement.xclient.format = 32;
  announcement.xclient.data.l[0] = CurrentTime;
  announcement.xclient.data.l[1] = static_cast<long>(selection);
  announcement.xclient.data.l[2] = static_cast<long>(window_);
  // Reaches clients that selected StructureNotifyMask on the root.
  XSendEvent(display_, root, False, StructureNotifyMask, &announcement);
  XSync(display_, False);
}

XSettingsOwner::~XSettingsOwner() {
  // With its window gone, the server drops both the property and the selection's ownership.
  XDestroyWindow(display_, window_);
  XSync(display_, False);
}

void XSettingsOwner::Publish(const std::vector<std::uint8_t>& property) {
  const Atom settings = XInternAtom(display_, "_XSETTINGS_SETTINGS", False);
  // Format 8 keeps Xlib from swapping bytes, so the property's own byte order survives.
  XChangeProperty(display_, window_, settings, settings, 8, PropModeReplace, property.data(),
                  static_cast<int>(property.size()));
  XSync(display_, False);
}

}  // namespace vortane::testing
