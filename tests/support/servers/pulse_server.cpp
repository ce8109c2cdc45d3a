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

#include "tests/support/servers/file_watch.h"
#include "tests/support/servers/ready_notice.h"
#include "tests/support/servers/vortane_process.h"

namespace vortane::testing {
namespace {

constexpr char kSinkPipe[] = "sink";
constexpr char kSocket[] = "native";
// A sink that plays into nothing but its monitor, which the recorder reads.
constexpr char kNullSink[] = "module-null-sink";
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
      std::string(kNullSink) + " sink_name=heard format=s16le rate=" +
          std::to_string(PulseServer::kRate) + " channels=1",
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

PulseServer::PulseServer(SoundServerKind kind) {
  // A user of the server's own, with no display, session bus or other server to find.
  EnvironmentChanges environment = OwnUserEnvironment(folder_.Path());
  const bool serving = kind == SoundServerKind::PulseAudio ? StartPulseAudio(environment)
                                                           : StartPipeWire(environment);
  if (!serving) return;
  // The pipe is opened for reading first, so that the recorder's opening it does not wait.
  if (::mkfifo(InFolder(kSinkPipe).c_str(), 0600) != 0) return;
  const int pipe = ::open(InFolder(kSinkPipe).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (pipe < 0 || ::pipe2(stop_fds_, O_CLOEXEC) != 0) return;
  listener_ = std::thread(&PulseServer::Listen, this, pipe);
  recorder_ = std::make_unique<ChildProcess>(
      "parec", RecorderArguments(address()), ChangedEnvironment(environment),
      ChildOutput{InFolder(kSinkPipe), Logged("recorder.log")});
  // Heard from the first bell on.
  started_ = WaitUntilHeardUntil(std::chrono::steady_clock::now());
}

bool PulseServer::StartPulseAudio(EnvironmentChanges& environment) {
  ReadyNotice notice(InFolder(kNotice));
  notice.NameIn(environment);
  address_ = "unix:" + InFolder(kSocket);
  server_ = std::make_unique<ChildProcess>("pulseaudio", ServerArguments(InFolder(kSocket)),
                                           ChangedEnvironment(environment),
                                           ChildOutput{"/dev/null", Logged("server.log")});
  return notice.WaitForReady(*server_);
}

// PipeWire as a desktop runs it: the server, its session manager, which links each stream to a
// sink, and its PulseAudio service, on a session bus of their own; the sink is made through the
// service, as PulseAudio's would be.
bool PulseServer::StartPipeWire(EnvironmentChanges& environment) {
  const std::string bus = InFolder("bus");
  environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus;
  const std::filesystem::path runtime = *environment["XDG_RUNTIME_DIR"];
  const std::vector<std::string> run = ChangedEnvironment(environment);
  const auto start = [&](const char* program, std::vector<std::string> arguments) {
    helpers_.push_back(std::make_unique<ChildProcess>(
        program, arguments, run,
        ChildOutput{"/dev/null", Logged((std::string(program) + ".log").c_str())}));
  };
  start("dbus-daemon", {"--session", "--nofork", "--address=unix:path=" + bus});
  if (!WaitForSocket(bus)) return false;
  start("pipewire", {});
  if (!WaitForSocket(runtime / "pipewire-0")) return false;
  start("wireplumber", {});
  address_ = "unix:" + (runtime / "pulse" / "native").string();
  server_ = std::make_unique<ChildProcess>("pipewire-pulse", std::vector<std::string>{}, run,
                                           ChildOutput{"/dev/null", Logged("pipewire-pulse.log")});
  // The service makes its folder first, then its socket in it.
  if (!WaitForSocket(runtime / "pulse") || !WaitForSocket(runtime / "pulse" / "native")) {
    return false;
  }
  return Control(run, {"load-module", kNullSink, "sink_name=heard", "format=s16le",
                       "rate=" + std::to_string(kRate), "channels=1"}) &&
         Control(run, {"set-default-sink", "heard"});
}

bool PulseServer::Control(const std::vector<std::string>& environment,
                          std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "--server=" + address_);
  ChildProcess control("pactl", arguments, environment,
                       ChildOutput{"/dev/null", Logged("pactl.log")});
  return control.WaitForExit(kPatience) == 0;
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
  if (server_) Kill();  // a frozen server dies of this too
}

std::string PulseServer::Logged(const char* name) {
  logs_.push_back(InFolder(name));
  return logs_.back();
}

// Waits until a server's socket, or the folder it will be in, is there.
bool PulseServer::WaitForSocket(const std::filesystem::path& socket) {
  return WaitForFile(socket, [&](const std::string&) { return std::filesystem::exists(socket); });
}

std::string PulseServer::InFolder(const char* name) const { return folder_.Path() / name; }

std::string PulseServer::log() const {
  std::string said;
  for (const std::string& log : logs_) said += ReadFile(log);
  return said;
}

std::string PulseServer::address() const { return address_; }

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
