#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/servers/x_session.h"

namespace vortane::testing {

// A settings owner of the test's own, as a desktop's settings daemon is one: a window on the
// session's X server that carries an _XSETTINGS_SETTINGS property, owns the screen's XSETTINGS
// selection and announces itself to the root window. It gives up when it goes.
class XSettingsOwner {
 public:
  XSettingsOwner(XSession& session, const std::vector<std::uint8_t>& property);
  ~XSettingsOwner();
  XSettingsOwner(const XSettingsOwner&) = delete;
  XSettingsOwner& operator=(const XSettingsOwner&) = delete;

  // Replaces the property, as an owner does when the player changes a setting.
  void Publish(const std::vector<std::uint8_t>& property);

 private:
  Display* display_;
  XWindowId window_ = 0;
};

}  // namespace vortane::testing
