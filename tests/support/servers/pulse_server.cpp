#include "tests/support/servers/pulse_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "tests/support/servers/ready_notice.h"
#include "tests/support/servers/vortane_process.h"

namespace vortane::testing {
namespace {

constexpr char kSinkPipe[] = "sink";
constexpr char kSocket[] = "native";
constexpr char kLog[] = "server.log";
constexpr char kRecorderLog[] = "recorder.log";
// The sink's recorder asks for its samples this often, and so the sink plays in steps this
// short: a bell begins and ends on the recording within a few milliseconds of its request.
constexpr char kRecordingStep[] = "--latency-msec=5";
constexpr char kNotice[] = "notify";
// Where the server keeps its cookie, in the configuration folder of its own user.
constexpr char kCookie[] = "config/pulse/cookie";
constexpr std::chrono::nanoseconds kSamplePeriod{1'000'000'000 / PulseServer::kRate};

std::vector<std::string> ServerArguments(const std::string& socket) {
  return {
      // In the foreground as our child, with no configured modules and no end when idle.
      "--daemonize=no",
      "-n",
      "--exit-idle-time=-1",
      "--use-pid-file=no",
      // No shared memory and no raised priority: plain sockets and ordinary scheduling.
      "--disable-shm=yes",
      "--high-priority=no",
      "--realtime=no",
      "--log-target=stderr",
      // The sink first, so that it exists once the socket takes clients. Its pace is the system
      // clock's, as a sound card's would be.
      "-L",
      "module-null-sink sink_name=heard format=s16le rate=" + std::to_string(PulseServer::kRate) +
          " channels=1",
      "-L",
      "module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
  };
}

// What the sink plays, as it plays it, in its own format on standard output.
std::vector<std::string> RecorderArguments(const std::string& server) {
  return {"--server=" + server,
          "--device=heard.monitor",
          "--raw",
          "--format=s16le",
          "--rate=" + std::to_string(PulseServer::kRate),
          "--channels=1",
          kRecordingStep};
}

}  // namespace

PulseServer::PulseServer() {
  // A user of the server's own, with no display, session bus or other server to find.
  EnvironmentChanges environment = OwnUserEnvironment(folder_.Path());
  ReadyNotice notice(InFolder(kNotice));
  notice.NameIn(environment);
  server_ = std::make_unique<ChildProcess>("pulseaudio", ServerArguments(InFolder(kSocket)),
                                           ChangedEnvironment(environment),
                                           ChildOutput{"/dev/null", InFolder(kLog)});
  if (!notice.WaitForReady(*server_)) return;
  // The pipe is opened for reading first, so that the recorder's opening it does not wait.
  if (::mkfifo(InFolder(kSinkPipe).c_str(), 0600) != 0) return;
  const int pipe = ::open(InFolder(kSinkPipe).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (pipe < 0 || ::pipe2(stop_fds_, O_CLOEXEC) != 0) return;
  listener_ = std::thread(&PulseServer::Listen, this, pipe);
  recorder_ = std::make_unique<ChildProcess>(
      "parec", RecorderArguments(address()), ChangedEnvironment(environment),
      ChildOutput{InFolder(kSinkPipe), InFolder(kRecorderLog)});
  // Heard from the first bell on.
  started_ = WaitUntilHeardUntil(std::chrono::steady_clock::now());
}

PulseServer::~PulseServer() {
  if (listener_.joinable()) {
    const char stop = 0;
    static_cast<void>(::write(stop_fds_[1], &stop, 1));
    listener_.join();
  }
  for (const int fd : stop_fds_) {
    if (fd >= 0) ::close(fd);
  }
  Kill();  // a frozen server dies of this too
}

std::string PulseServer::InFolder(const char* name) const { return folder_.Path() / name; }

std::string PulseServer::log() const {
  return ReadFile(InFolder(kLog)) + ReadFile(InFolder(kRecorderLog));
}

std::string PulseServer::address() const { return "unix:" + InFolder(kSocket); }

void PulseServer::PointClientsHere() const {
  setenv("PULSE_SERVER", address().c_str(), 1);
  // The client would otherwise keep a cookie in the home of whoever runs the test.
  setenv("PULSE_COOKIE", InFolder(kCookie).c_str(), 1);
  // libcanberra would otherwise try a sound card next when the server is gone.
  setenv("CANBERRA_DRIVER", "pulse", 1);
}

void PulseServer::Kill() {
  server_->Signal(SIGKILL);
  server_->WaitForExit(kPatience);
}

void PulseServer::Freeze() { server_->Signal(SIGSTOP); }

void PulseServer::Thaw() { server_->Signal(SIGCONT); }

void PulseServer::Listen(int pipe) {
  std::array<pollfd, 2> ready{{{pipe, POLLIN, 0}, {stop_fds_[0], POLLIN, 0}}};
  std::vector<std::int16_t> buffer(kRate);
  for (;;) {
    if (::poll(ready.data(), ready.size(), -1) <= 0) continue;
    if (ready[1].revents != 0) break;
    const ssize_t bytes = ::read(pipe, buffer.data(), buffer.size() * sizeof(std::int16_t));
    if (bytes <= 0) {
      // The server has gone and with it the pipe's writer: nothing more will come.
      if (bytes == 0) break;
      continue;
    }
    const SteadyTime now = std::chrono::steady_clock::now();
    const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    {
      const std::lock_guard lock(heard_mutex_);
      heard_.push_back(
          {now, {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count)}});
    }
    heard_more_.notify_all();
  }
  ::close(pipe);
}

std::vector<std::int16_t> PulseServer::PlayedBetween(SteadyTime from, SteadyTime to) const {
  const std::lock_guard lock(heard_mutex_);
  std::vector<std::int16_t> played;
  for (const Stretch& stretch : heard_) {
    const auto count = static_cast<std::ptrdiff_t>(stretch.samples.size());
    const SteadyTime first_played = stretch.read_at - kSamplePeriod * (count - 1);
    // The samples of this stretch that were played at or after `from` and before `to`.
    const std::ptrdiff_t begin = std::clamp<std::ptrdiff_t>(
        (from - first_played + kSamplePeriod - std::chrono::nanoseconds{1}) / kSamplePeriod, 0,
        count);
    const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(
        (to - first_played + kSamplePeriod - std::chrono::nanoseconds{1}) / kSamplePeriod, 0,
        count);
    if (begin < end) {
      played.insert(played.end(), stretch.samples.begin() + begin, stretch.samples.begin() + end);
    }
  }
  return played;
}

int PulseServer::LoudestBetween(SteadyTime from, SteadyTime to) const {
  int loudest = 0;
  for (const std::int16_t sample : PlayedBetween(from, to)) {
    loudest = std::max(loudest, std::abs(int{sample}));
  }
  return loudest;
}

bool PulseServer::WaitUntilHeardUntil(SteadyTime moment) const {
  std::unique_lock lock(heard_mutex_);
  return heard_more_.wait_for(lock, kPatience,
                              [&] { return !heard_.empty() && heard_.back().read_at >= moment; });
}

}  // namespace vortane::testing
