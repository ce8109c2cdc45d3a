/*
 * Sleeps in poll() on notices about the file's folder and rereads the file after each batch, so
 * done() judges the text, not the notices.
 */
#include "tests/support/servers/file_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "tests/support/servers/vortane_process.h"

namespace vortane::testing {

bool WaitForFile(const std::filesystem::path& file,
                 const std::function<bool(const std::string&)>& done,
                 std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeout;
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch < 0) return done(ReadFile(file));
  // A settings store writes a new file and renames it over the old one.
  inotify_add_watch(watch, file.parent_path().c_str(),
                    IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_MODIFY);
  // Read only once the watch stands, so that a change made in between still wakes the poll.
  bool came_true = done(ReadFile(file));
  while (!came_true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd changed{watch, POLLIN, 0};
    if (left.count() <= 0 || poll(&changed, 1, static_cast<int>(left.count()) + 1) <= 0) break;
    char notices[4096];
    // Emptied before the file is read again, so a later write leaves a fresh notice; IN_NONBLOCK
    // ends the loop once none are left.
    while (read(watch, notices, sizeof notices) > 0) {
    }
    came_true = done(ReadFile(file));
  }
  close(watch);
  return came_true || done(ReadFile(file));
}

}  // namespace vortane::testing
