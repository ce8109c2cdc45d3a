#pragma once

#include "tests/support/servers/x_session.h"

namespace vortane::testing {

// While it lives, the X server serves the session's own connection alone: to every other client
// it is a server that has stopped answering.
class ServerGrab {
 public:
  explicit ServerGrab(XSession& session);
  ~ServerGrab() { Release(); }
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;

  // Lets the server serve everyone again; may be called from another thread while the test's
  // own thread waits on some other client of the server.
  void Release();

 private:
  Display* display_;
};

}  // namespace vortane::testing
