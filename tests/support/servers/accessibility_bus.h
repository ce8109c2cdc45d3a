#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/servers/child_process.h"
#include "tests/support/servers/x_session.h"
#include "tests/support/temp_folder.h"

namespace vortane::testing {

// A desktop's session bus of the test's own, for the display of an X session, with the
// accessibility bus that screen readers and programs meet on (at-spi-bus-launcher, which starts
// the registry). Home, runtime, configuration, data and cache folders are the test's own too.
// Everything stops when the object goes.
class AccessibilityBus {
 public:
  explicit AccessibilityBus(const XSession& session);
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // Empty if the session bus did not start.
  const std::string& Address() const { return address_; }
  // What every program of this desktop is started with: its display, its bus, its folders.
  const EnvironmentChanges& Environment() const { return environment_; }
  const std::filesystem::path& Folder() const { return scratch_.Path(); }
  std::filesystem::path ConfigFolder() const { return Folder() / "config"; }

  // Points this process at the bus and display, for a listener of its own.
  void JoinFromThisProcess() const;

 private:
  void StartSessionBus();

  TempFolder scratch_;
  EnvironmentChanges environment_;
  std::unique_ptr<ChildProcess> session_bus_;
  std::unique_ptr<ChildProcess> launcher_;
  std::string address_;
};

}  // namespace vortane::testing
