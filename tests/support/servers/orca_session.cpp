#include "tests/support/servers/orca_session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/servers/file_watch.h"
#include "tests/support/servers/vortane_process.h"

namespace vortane::testing {
namespace {

constexpr char kOrca[] = "/usr/bin/orca";
constexpr char kSpeechServer[] = "/usr/bin/speech-dispatcher";

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// One user's Orca sessions on this machine take turns through a lock on this file; the lock goes
// with its holder, even one that is killed.
std::filesystem::path TurnFile() {
  return std::filesystem::temp_directory_path() / ("vortane-orca-" + std::to_string(getuid()));
}

// Whether an Orca of this user runs, as Orca itself asks before it starts: by the name it gives
// its process.
bool AnOrcaOfThisUserRuns() {
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    struct stat owner {};
    if (stat(process.path().c_str(), &owner) != 0 || owner.st_uid != getuid()) continue;
    std::string name;
    std::getline(std::ifstream(process.path() / "comm"), name);
    if (name == "orca") return true;
  }
  return false;
}

// Waits until the turn is ours and no other Orca of the user runs (one started without taking
// turns, or the player's own), until the patience runs out; the descriptor holding the turn, or
// -1.
int TakeTurn() {
  const int turn = open(TurnFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (turn < 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (flock(turn, LOCK_EX | LOCK_NB) != 0 || AnOrcaOfThisUserRuns()) {
    if (std::chrono::steady_clock::now() > deadline) {
      close(turn);
      return -1;
    }
    // Neither the lock nor a process's end says anything here, so both are asked again shortly.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return turn;
}

}  // namespace

bool OrcaSession::Installed() {
  return std::filesystem::exists(kOrca) && std::filesystem::exists(kSpeechServer);
}

OrcaSession::OrcaSession(const AccessibilityBus& bus)
    : turn_(TakeTurn()),
      folder_(bus.Folder()),
      spoken_(folder_ / "spoken.txt"),
      socket_(folder_ / "runtime" / "speechd.sock") {
  if (turn_ < 0) return;
  WriteSpeechConfiguration(bus);
  EnvironmentChanges environment = bus.Environment();
  environment["SPEECHD_ADDRESS"] = "unix_socket:" + socket_.string();
  // In the foreground, ours to stop, and never gone while no one speaks.
  speech_server_ = std::make_unique<ChildProcess>(
      kSpeechServer, std::vector<std::string>{"-s", "-t", "0", "-S", socket_.string()},
      ChangedEnvironment(environment),
      ChildOutput{(folder_ / "speechd.out").string(), (folder_ / "speechd.err").string()});
  if (!WaitForFile(socket_, [this](const std::string&) { return exists(socket_); })) return;
  started_ = StartOrca(environment);
}

bool OrcaSession::StartOrca(const EnvironmentChanges& environment) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  const auto said_on = [](const std::string& spoken) {
    return spoken.find("Screen reader on") != std::string::npos;
  };
  while (std::chrono::steady_clock::now() < deadline) {
    // No braille display is there to look for.
    orca_ = std::make_unique<ChildProcess>(
        kOrca,
        std::vector<std::string>{"--disable=braille",
                                 "--debug-file=" + (folder_ / "orca.log").string()},
        ChangedEnvironment(environment),
        ChildOutput{(folder_ / "orca.out").string(), (folder_ / "orca.err").string()});
    while (orca_->Running() && std::chrono::steady_clock::now() < deadline) {
      if (WaitToHear(said_on, std::chrono::milliseconds(250))) return true;
    }
    if (orca_->Running()) return false;
    // Orca gave up at once, as it does when an Orca of the same user that takes no turns started
    // meanwhile: it is started again once that one is gone.
    while (AnOrcaOfThisUserRuns() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  return false;
}

OrcaSession::~OrcaSession() {
  if (orca_) orca_->Stop();
  if (speech_server_) speech_server_->Stop();
  if (turn_ >= 0) close(turn_);
}

// The speech server's one voice is its generic module, which runs a command for every utterance:
// here one that adds the utterance to a file. It still opens a sound output when it starts, so
// that goes to libao's silent driver.
void OrcaSession::WriteSpeechConfiguration(const AccessibilityBus& bus) {
  const std::filesystem::path speechd = bus.ConfigFolder() / "speech-dispatcher";
  const std::filesystem::path voice = speechd / "written-voice.conf";
  WriteText(voice, "GenericExecuteSynth \"echo \\'$DATA\\' >> " + spoken_.string() +
                       "\"\n"
                       "AddVoice \"en\" \"MALE1\" \"en\"\n"
                       "GenericLanguage \"en\" \"en\" \"utf-8\"\n");
  WriteText(speechd / "speechd.conf", "AddModule \"written\" \"sd_generic\" \"" + voice.string() +
                                          "\"\n"
                                          "DefaultModule \"written\"\n"
                                          "AudioOutputMethod \"libao\"\n");
  WriteText(folder_ / "home" / ".libao", "default_driver=null\n");
}

std::string OrcaSession::Spoken() const { return ReadFile(spoken_); }

bool OrcaSession::WaitToHear(const std::function<bool(const std::string&)>& done,
                             std::chrono::milliseconds timeout) const {
  return WaitForFile(spoken_, done, timeout);
}

std::string OrcaSession::DebugLogTail() const {
  if (turn_ < 0)
    return "another Orca of this user kept running, or kept the turn at " + TurnFile().string();
  // Orca prints why it would not start, such as another Orca of the same user running.
  const std::string log = ReadFile(folder_ / "orca.log") + ReadFile(folder_ / "orca.out");
  constexpr std::size_t kTail = 4000;
  return log.size() > kTail ? log.substr(log.size() - kTail) : log;
}

}  // namespace vortane::testing
