/*
 * Binds a datagram socket at a path, hands that path to a server through its environment, and
 * reads datagrams until one says the server is ready. The object must exist before the server
 * starts, so that an early notice waits in the socket's queue.
 */
#include "tests/support/servers/ready_notice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace vortane::testing {

ReadyNotice::ReadyNotice(std::filesystem::path socket) : socket_(std::move(socket)) {
  const std::string path = socket_.string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Leaves room for the closing NUL: with Linux's 108-byte sun_path, 107 characters fit and 108
  // throw.
  if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long");
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0 || bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot listen for a server's notice at " + path);
  }
}

ReadyNotice::~ReadyNotice() {
  if (fd_ >= 0) close(fd_);
  std::error_code ignored;
  std::filesystem::remove(socket_, ignored);
}

void ReadyNotice::NameIn(EnvironmentChanges& environment) const {
  environment["NOTIFY_SOCKET"] = socket_.string();
}

bool ReadyNotice::WaitForReady(ChildProcess& server, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    // Rounded up, so that a last 0.4 ms is waited out as 1 ms instead of counting as time up.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || !server.WaitUntilReadable(fd_, left)) return false;
    // One notice a datagram, of lines NAME=VALUE; a server may also tell of other things first.
    char notice[4096];
    const ssize_t got = recv(fd_, notice, sizeof notice, 0);
    if (got <= 0) continue;
    const std::string_view lines(notice, static_cast<std::size_t>(got));
    // Matches only at the start of a line, so that a line such as X_READY=1 does not count.
    if (lines.starts_with("READY=1") || lines.find("\nREADY=1") != std::string_view::npos) {
      return true;
    }
  }
}

}  // namespace vortane::testing
