#include "tests/support/servers/pulse_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace vortane::testing {
namespace {

constexpr char kSinkPipe[] = "/sink";
constexpr char kSocket[] = "/native";
constexpr char kLog[] = "/server.log";
// A server starts, and its sink plays what it is given, in well under a second; a loaded machine
// may take some more.
constexpr int kPatienceMilliseconds = 10000;
// How often the listener looks whether it is to stop, when the pipe has nothing to give.
constexpr int kListenerPollMilliseconds = 20;
constexpr std::chrono::nanoseconds kSamplePeriod{1'000'000'000 / PulseServer::kRate};

QProcessEnvironment PrivateEnvironment(const QString& folder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Nothing of the desktop that the test may run in: no display, no session bus, no other server.
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER"}) {
    environment.remove(name);
  }
  environment.insert("HOME", folder + "/home");
  environment.insert("XDG_CONFIG_HOME", folder + "/home/.config");
  environment.insert("XDG_RUNTIME_DIR", folder + "/runtime");
  return environment;
}

QStringList ServerArguments(const QString& folder) {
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
      // clock's, so what it writes into the pipe is what a sound card would play at that moment.
      "-L",
      QStringLiteral("module-pipe-sink file=%1%2 sink_name=heard format=s16le rate=%3 channels=1 "
                     "use_system_clock_for_timing=yes")
          .arg(folder, kSinkPipe)
          .arg(PulseServer::kRate),
      "-L",
      QStringLiteral("module-native-protocol-unix socket=%1%2 auth-anonymous=1")
          .arg(folder, kSocket),
  };
}

}  // namespace

PulseServer::PulseServer() {
  const QString folder = folder_.path();
  QDir().mkpath(folder + "/home");
  QDir().mkpath(folder + "/runtime");
  QFile::setPermissions(folder + "/runtime",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  server_.setProcessEnvironment(PrivateEnvironment(folder));
  server_.setStandardOutputFile(QProcess::nullDevice());
  server_.setStandardErrorFile(folder + kLog);
  server_.start("pulseaudio", ServerArguments(folder));
  if (!server_.waitForStarted() || !WaitUntilItTakesClients()) return;
  const int pipe = ::open((folder + kSinkPipe).toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
  if (pipe < 0) return;
  listener_ = std::thread(&PulseServer::Listen, this, pipe);
  started_ = true;
}

PulseServer::~PulseServer() {
  listening_ = false;
  if (listener_.joinable()) listener_.join();
  if (server_.state() != QProcess::NotRunning) {
    server_.kill();  // a frozen server dies of this too
    server_.waitForFinished();
  }
}

bool PulseServer::WaitUntilItTakesClients() {
  const QString socket = folder_.path() + kSocket;
  const QDeadlineTimer deadline(kPatienceMilliseconds);
  while (!QFileInfo::exists(socket)) {
    if (server_.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
    server_.waitForFinished(kListenerPollMilliseconds);
  }
  return true;
}

QString PulseServer::log() const {
  QFile file(folder_.path() + kLog);
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QString PulseServer::address() const { return "unix:" + folder_.path() + kSocket; }

void PulseServer::PointClientsHere() const {
  qputenv("PULSE_SERVER", address().toLocal8Bit());
  // libcanberra would otherwise try a sound card next when the server is gone.
  qputenv("CANBERRA_DRIVER", "pulse");
}

void PulseServer::Kill() {
  server_.kill();
  server_.waitForFinished();
}

void PulseServer::Freeze() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }

void PulseServer::Thaw() { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

void PulseServer::Listen(int pipe) {
  pollfd ready{pipe, POLLIN, 0};
  std::vector<std::int16_t> buffer(kRate);
  while (listening_) {
    if (::poll(&ready, 1, kListenerPollMilliseconds) <= 0) continue;
    const ssize_t bytes = ::read(pipe, buffer.data(), buffer.size() * sizeof(std::int16_t));
    if (bytes <= 0) {
      // The server has gone and with it the pipe's writer: nothing more will come.
      if (bytes == 0) break;
      continue;
    }
    const SteadyTime now = std::chrono::steady_clock::now();
    const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    const std::lock_guard lock(heard_mutex_);
    heard_.push_back({now, {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count)}});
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
  const auto heard_enough = [&] {
    const std::lock_guard lock(heard_mutex_);
    return !heard_.empty() && heard_.back().read_at >= moment;
  };
  const QDeadlineTimer deadline(kPatienceMilliseconds);
  while (!heard_enough()) {
    if (deadline.hasExpired()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kListenerPollMilliseconds));
  }
  return true;
}

}  // namespace vortane::testing
