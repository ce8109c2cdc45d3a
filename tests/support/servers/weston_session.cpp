#include "tests/support/servers/weston_session.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "tests/support/servers/x_session.h"

namespace vortane::desktop {

WestonSession::WestonSession() : runtime_(scratch_.Path() / "runtime") {
  std::filesystem::create_directory(runtime_);
  std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
  weston_ = std::make_unique<ChildProcess>(
      "weston",
      std::vector<std::string>{"--backend=headless-backend.so", "--no-config", "--idle-time=0",
                               "--socket=" + Socket().filename().string()},
      ChangedEnvironment({{"XDG_RUNTIME_DIR", runtime_.string()},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          {"DISPLAY", std::nullopt}}),
      ChildOutput{(scratch_.Path() / "weston.log").string(),
                  (scratch_.Path() / "weston.errors").string()});
  // The socket's file is made just before the compositor listens on it, so ask until it answers.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!AcceptsClients()) {
    if (!weston_->Running() || std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("weston did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

WestonSession::~WestonSession() { weston_->Stop(); }

bool WestonSession::AcceptsClients() {
  const std::string path = Socket().string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long");
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

}  // namespace vortane::desktop
