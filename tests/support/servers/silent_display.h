#pragma once

#include <filesystem>
#include <string>

namespace vortane::testing {

// An X display name that no local server listens on: the first number from 900 up without a
// socket.
inline std::string SilentXDisplay() {
  int number = 900;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  return std::string(":").append(std::to_string(number));
}

}  // namespace vortane::testing
