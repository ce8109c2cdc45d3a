#pragma once

#include <xcb/xcb.h>

#include <string>

#include "desktop/xsettings.h"

namespace vortane {

// The desktop's XSETTINGS as the settings owner of the X screen publishes them (gsd-xsettings,
// xsettingsd, xfsettingsd), over a connection of its own. It asks the server only when the owner
// has told of a change, and never waits on the server for more than a moment: a server that
// breaks the connection or lets a question wait too long is asked nothing more, and the settings
// stay as they were last read.
class XSettingsWatch {
 public:
  // Connects to the X server of that display name, as DISPLAY gives it; with none, or where no
  // server takes the connection, there are no settings.
  explicit XSettingsWatch(const std::string& display);
  XSettingsWatch(const XSettingsWatch&) = delete;
  XSettingsWatch& operator=(const XSettingsWatch&) = delete;
  ~XSettingsWatch();

  // The settings as now published: read again when the owner has changed them, or another owner
  // has taken its place, since the last call.
  const XSettings& Current();

  // The connection's descriptor, readable when the server has told something; -1 without one.
  int FileDescriptor() const;
  // Takes in all the server has told so far without asking it anything, so that what it tells
  // between two reads never piles up on the server.
  void HearOfChanges();

 private:
  bool LearnNames(int screen_number);
  bool TellsOfAChange(const xcb_generic_event_t& event) const;
  void Read();
  void Forget();

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  xcb_atom_t property_ = XCB_ATOM_NONE;
  xcb_atom_t manager_ = XCB_ATOM_NONE;
  xcb_window_t owner_ = XCB_WINDOW_NONE;
  bool stale_ = true;
  XSettings settings_;
};

}  // namespace vortane
