#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/servers/child_process.h"
#include "tests/support/temp_folder.h"

namespace vortane::testing {

using SteadyTime = std::chrono::steady_clock::time_point;

// The sound servers of today's desktops, both reached as PulseAudio is.
enum class SoundServerKind : std::uint8_t { PulseAudio, PipeWire };
inline const char* NameOf(SoundServerKind kind) {
  return kind == SoundServerKind::PulseAudio ? "PulseAudio" : "PipeWire";
}
inline void PrintTo(SoundServerKind kind, std::ostream* out) { *out << NameOf(kind); }

// A PulseAudio sound server of the test's own, or PipeWire's PulseAudio service, in a private
// runtime folder and home, with no autospawn and no other client but its recorder: what its one
// sink plays, the recorder writes into a pipe that the server object reads back as it comes, so a
// test hears what was played and when. Runs as root (as in CI) and as a normal user.
class PulseServer {
 public:
  // Samples per second of the sink, one channel of signed 16-bit samples.
  static constexpr int kRate = 48000;
  // A sample louder than this was played: with nothing to play the sink gives exact silence, and
  // this is well above the quiet end of a bell and far below its loudest part.
  static constexpr int kAudible = 1000;

  // Starts the server and waits until it takes clients.
  explicit PulseServer(SoundServerKind kind = SoundServerKind::PulseAudio);
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;
  ~PulseServer();

  bool started() const { return started_; }
  // What the server said, to tell why it did not start.
  std::string log() const;
  // The address that a client gives to reach this server, as PULSE_SERVER.
  std::string address() const;
  // Points the sound clients of this process at the server, with the server's own cookie, and at
  // no sound card.
  void PointClientsHere() const;

  // The server the clients speak to dies at once, as if it had crashed.
  void Kill();
  // The server stops answering, as one that hangs; Thaw lets it go on.
  void Freeze();
  void Thaw();

  // The samples the sink played between the two moments, in the order it played them.
  std::vector<std::int16_t> PlayedBetween(SteadyTime from, SteadyTime to) const;
  // The largest magnitude of any sample the sink played between the two moments.
  int LoudestBetween(SteadyTime from, SteadyTime to) const;
  // Waits until the sink has played past the moment, or gives false after a generous while.
  bool WaitUntilHeardUntil(SteadyTime moment) const;

 private:
  // A stretch of samples as one read of the pipe gave them. Its last sample is taken as played
  // at `read_at`, the earlier ones one sample period apart before it; as the recorder hands them
  // on some 5 ms at a time, a sound is placed up to that much early.
  struct Stretch {
    SteadyTime read_at;
    std::vector<std::int16_t> samples;
  };

  bool StartPulseAudio(EnvironmentChanges& environment);
  bool StartPipeWire(EnvironmentChanges& environment);
  // Tells the server something as pactl does; whether it was done.
  bool Control(const std::vector<std::string>& environment, std::vector<std::string> arguments);
  static bool WaitForSocket(const std::filesystem::path& socket);
  void Listen(int pipe);
  std::string InFolder(const char* name) const;
  // A file in the folder where a program of the server writes what it says.
  std::string Logged(const char* name);

  TempFolder folder_;
  std::vector<std::string> logs_;
  std::string address_;
  // What the server needs beside it, stopped after it.
  std::vector<std::unique_ptr<ChildProcess>> helpers_;
  // The program the clients speak to.
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> recorder_;
  bool started_ = false;
  // Written to when the listener is to stop.
  int stop_fds_[2] = {-1, -1};
  mutable std::mutex heard_mutex_;
  mutable std::condition_variable heard_more_;
  std::vector<Stretch> heard_;
  std::thread listener_;
};

}  // namespace vortane::testing
