#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/patience.h"
#include "tests/support/servers/child_process.h"

namespace vortane::testing {

// Where a server of the test's says that it takes clients, as a service tells its service
// manager (sd_notify): a datagram socket, named to the server in NOTIFY_SOCKET, on which it sends
// "READY=1" once it listens. PulseAudio does so of itself, weston with its systemd-notify module.
class ReadyNotice {
 public:
  // Listens on a socket at this path, which must not exist yet.
  explicit ReadyNotice(std::filesystem::path socket);
  ~ReadyNotice();
  ReadyNotice(const ReadyNotice&) = delete;
  ReadyNotice& operator=(const ReadyNotice&) = delete;

  // The server's environment names the socket so.
  void NameIn(EnvironmentChanges& environment) const;
  // Waits until the server says it is ready; false if it ends first or the time is up.
  bool WaitForReady(ChildProcess& server, std::chrono::milliseconds timeout = kPatience);

 private:
  std::filesystem::path socket_;
  int fd_ = -1;
};

}  // namespace vortane::testing
