#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/child_process.h"

namespace vortane::testing {

// Orca, the desktop's screen reader, on the accessibility bus of a test, with a speech server of
// its own whose one voice writes each utterance into a file instead of playing it. What the file
// holds is what a player would hear, in order.
class OrcaSession {
 public:
  // Whether Orca and the speech server are installed at all.
  static bool Installed();

  // Orca refuses to start while another Orca of the same user runs, so sessions of one user on
  // one machine take turns, whichever test, run or worktree they come from: the constructor waits
  // for the turn, within the test's patience.
  explicit OrcaSession(const AccessibilityBus& bus);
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
  // Orca's own account of the events it took, and what it printed, for a failure's message.
  std::string DebugLogTail() const;

 private:
  void WriteSpeechConfiguration(const AccessibilityBus& bus);
  // Starts Orca and waits until it says it is on; false if it never did within the patience.
  bool StartOrca(const EnvironmentChanges& environment);

  // The user's turn at Orca, held for the session's life; -1 when it never came.
  int turn_ = -1;
  std::filesystem::path folder_;
  std::filesystem::path spoken_;
  std::filesystem::path socket_;
  std::unique_ptr<ChildProcess> speech_server_;
  std::unique_ptr<ChildProcess> orca_;
  bool started_ = false;
};

}  // namespace vortane::testing
