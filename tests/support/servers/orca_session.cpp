#include "tests/support/servers/orca_session.h"

#include <cstdlib>
#include <fstream>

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

}  // namespace

bool OrcaSession::Installed() {
  return std::filesystem::exists(kOrca) && std::filesystem::exists(kSpeechServer);
}

OrcaSession::OrcaSession(const AccessibilityBus& bus, VoicePace pace,
                         std::chrono::milliseconds start_patience)
    : folder_(bus.Folder()),
      spoken_(folder_ / "spoken.txt"),
      socket_(folder_ / "runtime" / "speechd.sock") {
  WriteSpeechConfiguration(bus, pace);
  EnvironmentChanges environment = bus.Environment();
  environment["SPEECHD_ADDRESS"] = "unix_socket:" + socket_.string();
  const char* path = std::getenv("PATH");
  environment["PATH"] =
      AloneOnItsDesktop().string() + ":" + (path != nullptr ? path : "/usr/bin:/bin");
  // In the foreground, ours to stop, and never gone while no one speaks.
  speech_server_ = std::make_unique<ChildProcess>(
      kSpeechServer, std::vector<std::string>{"-s", "-t", "0", "-S", socket_.string()},
      ChangedEnvironment(environment),
      ChildOutput{(folder_ / "speechd.out").string(), (folder_ / "speechd.err").string()});
  if (!WaitForFile(socket_, [this](const std::string&) { return exists(socket_); })) return;
  // No braille display is there to look for.
  orca_ = std::make_unique<ChildProcess>(
      kOrca,
      std::vector<std::string>{"--disable=braille",
                               "--debug-file=" + (folder_ / "orca.log").string()},
      ChangedEnvironment(environment),
      ChildOutput{(folder_ / "orca.out").string(), (folder_ / "orca.err").string()});
  started_ = WaitToHear(
      [](const std::string& spoken) {
        return spoken.find("Screen reader on") != std::string::npos;
      },
      start_patience);
}

OrcaSession::~OrcaSession() {
  if (orca_) orca_->Stop();
  if (speech_server_) speech_server_->Stop();
}

// The speech server's one voice is its generic module, which runs a command for every utterance:
// here one that adds the utterance to a file, at once or after as long as it takes to say it. The
// server stops an utterance by killing its command, so a cut one is never written. It still
// opens a sound output when it starts, so that goes to libao's silent driver.
void OrcaSession::WriteSpeechConfiguration(const AccessibilityBus& bus, VoicePace pace) {
  const std::filesystem::path speechd = bus.ConfigFolder() / "speech-dispatcher";
  const std::filesystem::path voice = speechd / "written-voice.conf";
  speak_ = speechd / "speak";
  SetPace(pace);
  WriteText(voice, "GenericExecuteSynth \"exec sh " + speak_.string() + " \\'$DATA\\' " +
                       spoken_.string() +
                       "\"\n"
                       "AddVoice \"en\" \"MALE1\" \"en\"\n"
                       "GenericLanguage \"en\" \"en\" \"utf-8\"\n");
  WriteText(speechd / "speechd.conf", "AddModule \"written\" \"sd_generic\" \"" + voice.string() +
                                          "\"\n"
                                          "DefaultModule \"written\"\n"
                                          "AudioOutputMethod \"libao\"\n");
  WriteText(folder_ / "home" / ".libao", "default_driver=null\n");
}

// Each utterance runs the command afresh, so the next one takes the new pace; the command is
// replaced whole, never read half written.
void OrcaSession::SetPace(VoicePace pace) {
  // 180 words a minute: a third of a second a word.
  const std::string take_time =
      "words=$(printf '%s\\n' \"$1\" | wc -w)\n"
      "sleep $((words / 3)).$((words % 3 * 333))\n";
  std::filesystem::path written = speak_;
  written += ".new";
  WriteText(written, (pace == VoicePace::Spoken ? take_time : std::string()) +
                         "printf '%s\\n' \"$1\" >> \"$2\"\n");
  std::filesystem::rename(written, speak_);
}

std::string OrcaSession::Spoken() const { return ReadFile(spoken_); }

bool OrcaSession::WaitToHear(const std::function<bool(const std::string&)>& done,
                             std::chrono::milliseconds timeout) const {
  return WaitForFile(spoken_, done, timeout);
}

// Orca will not start while another Orca of the same user runs, which it asks pgrep: on a machine
// that runs tests side by side, or where the user has an Orca of their own, ours would end at
// once, right after loading its settings. Each test's Orca has buses and a speech server of its
// own and disturbs no other, so this one is told of none.
std::filesystem::path OrcaSession::AloneOnItsDesktop() const {
  const std::filesystem::path tools = folder_ / "orca-tools";
  const std::filesystem::path pgrep = tools / "pgrep";
  WriteText(pgrep,
            "#!/bin/sh\n"
            "case \" $* \" in *\" -x orca \"*) exit 1 ;; esac\n"
            "exec /usr/bin/pgrep \"$@\"\n");
  std::filesystem::permissions(pgrep, std::filesystem::perms::owner_all);
  return tools;
}

std::string OrcaSession::DebugLogTail() const {
  const std::string log = ReadFile(folder_ / "orca.log");
  constexpr std::size_t kTail = 4000;
  return (log.size() > kTail ? log.substr(log.size() - kTail) : log) + "\nOrca's output:\n" +
         ReadFile(folder_ / "orca.out") + ReadFile(folder_ / "orca.err");
}

}  // namespace vortane::testing
