#pragma once

#include <filesystem>
#include <memory>

#include "tests/support/servers/child_process.h"
#include "tests/support/temp_folder.h"

namespace vortane::testing {

// A private Wayland compositor (weston on its headless back end, no screen of its own), stopped
// when the object goes. Clients reach it through the socket's full path in WAYLAND_DISPLAY.
class WestonSession {
 public:
  WestonSession();
  ~WestonSession();
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // For WAYLAND_DISPLAY.
  std::filesystem::path Socket() const { return runtime_ / "wayland-vortane"; }

 private:
  TempFolder scratch_;
  std::filesystem::path runtime_;
  std::unique_ptr<ChildProcess> weston_;
};

}  // namespace vortane::testing
