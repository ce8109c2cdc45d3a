#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/servers/hostile_socket.h"

namespace vortane::testing {

// Whether a display number is free: no socket file, and no socket without a file under its name,
// as another test's hostile display holds one. Told by taking the name for a moment, not by
// connecting to whoever may hold it.
inline bool DisplayNumberIsFree(int number) {
  if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) return false;
  socklen_t length = 0;
  const sockaddr_un address = AbstractXSocket(number, length);
  const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  close(probe);
  return free;
}

// An X display name that no local server listens on: the first free number from 900 up.
inline std::string SilentXDisplay() {
  int number = 900;
  while (!DisplayNumberIsFree(number)) ++number;
  return std::string(":").append(std::to_string(number));
}

}  // namespace vortane::testing
