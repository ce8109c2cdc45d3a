#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/child_process.h"

namespace vortane::testing {

// How long the voice takes over an utterance before it is written down: at once, or as long as
// speech at 180 words a minute, so that an utterance Orca cuts short is never written.
enum class VoicePace : std::uint8_t { Instant, Spoken };

// Orca, the desktop's screen reader, on the accessibility bus of a test, with a speech server of
// its own whose one voice writes each utterance into a file instead of playing it. What the file
// holds is what a player would hear, in order.
class OrcaSession {
 public:
  // Whether Orca and the speech server are installed at all.
  static bool Installed();

  // Orca's start is waited for as long as given: on a loaded machine it can take many seconds.
  explicit OrcaSession(const AccessibilityBus& bus, VoicePace pace = VoicePace::Instant,
                       std::chrono::milliseconds start_patience = kPatience);
  ~OrcaSession();
  OrcaSession(const OrcaSession&) = delete;
  OrcaSession& operator=(const OrcaSession&) = delete;

  // Orca has started and said so.
  bool Started() const { return started_; }
  // Everything said so far, each utterance on a line of its own.
  std::string Spoken() const;
  // Waits until done() holds for what was said so far, asking again whenever more is said, or
  // until the time is up; says whether it came true.
  bool WaitToHear(const std::function<bool(const std::string&)>& done,
                  std::chrono::milliseconds timeout = kPatience) const;
  // The voice's pace from the next utterance on.
  void SetPace(VoicePace pace);
  // Orca's own account of the events it took, and what it wrote out, for a failure's message.
  std::string DebugLogTail() const;

 private:
  void WriteSpeechConfiguration(const AccessibilityBus& bus, VoicePace pace);
  // A folder of tools put first on Orca's path.
  std::filesystem::path AloneOnItsDesktop() const;

  std::filesystem::path folder_;
  std::filesystem::path spoken_;
  std::filesystem::path socket_;
  std::filesystem::path speak_;
  std::unique_ptr<ChildProcess> speech_server_;
  std::unique_ptr<ChildProcess> orca_;
  bool started_ = false;
};

}  // namespace vortane::testing
