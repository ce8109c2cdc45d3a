#include "settings/settings_writer.h"

#include <QRandomGenerator>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "settings/settings_update.h"

namespace vortane {
namespace {

using Clock = std::chrono::steady_clock;

// A toggle waits this long at most for its write, which takes a few milliseconds unless another
// game holds the lock: too short for the player to notice.
constexpr auto kToggleWait = std::chrono::milliseconds(200);
// The end of the game waits this long at most for writes that other games hold up, and a little
// more for the write under way when that time is up.
constexpr auto kFinishWait = std::chrono::seconds(2);
constexpr auto kLastWriteWait = std::chrono::seconds(1);
// Between tries while another game's write holds the lock; spread, so that games that wait
// together do not all try again together.
constexpr int kFewestRetryMilliseconds = 2;
constexpr int kMostRetryMilliseconds = 20;

// Application, section and key.
using EntryName = std::tuple<std::string, std::string, std::string>;

struct Choice {
  std::string text;
  // Which of the player's choices gave it: a later one replaces it before it is written.
  std::uint64_t number;
};

using Choices = std::map<EntryName, Choice>;

std::chrono::milliseconds RetryDelay() {
  return std::chrono::milliseconds(
      QRandomGenerator::global()->bounded(kFewestRetryMilliseconds, kMostRetryMilliseconds + 1));
}

// Writes the choices file by file; the applications whose file must be tried again.
std::set<std::string> WriteChoices(const QByteArray& folder, const Choices& choices) {
  std::map<std::string, std::vector<SettingsEntry>> by_file;
  for (const auto& [name, choice] : choices) {
    by_file[std::get<0>(name)].push_back({std::get<1>(name), std::get<2>(name), choice.text});
  }
  std::set<std::string> busy;
  if (!MakeFolder(folder)) return busy;
  for (const auto& [application, entries] : by_file) {
    if (WriteEntries(SettingsFileIn(folder, application), entries) == UpdateOutcome::Busy) {
      busy.insert(application);
    }
  }
  return busy;
}

// Forgets what was written or never can be, unless the player has chosen again meanwhile.
void Settle(Choices& wanted, const Choices& taken, const std::set<std::string>& busy) {
  for (const auto& [name, choice] : taken) {
    if (busy.contains(std::get<0>(name))) continue;
    const auto now = wanted.find(name);
    if (now != wanted.end() && now->second.number == choice.number) wanted.erase(now);
  }
}

}  // namespace

struct WantedSettings {
  std::mutex mutex;
  std::condition_variable changed;
  // The latest choice of each entry not yet settled.
  Choices choices;
  std::uint64_t choices_made = 0;
  // Set once the game ends.
  std::optional<Clock::time_point> finish_by;
  bool finished = false;
};

namespace {

void WriteWhileWanted(const std::shared_ptr<WantedSettings>& wanted, const QByteArray& folder) {
  std::unique_lock lock(wanted->mutex);
  for (;;) {
    wanted->changed.wait(lock, [&] { return !wanted->choices.empty() || wanted->finish_by; });
    const bool out_of_time = wanted->finish_by && Clock::now() >= *wanted->finish_by;
    if (wanted->choices.empty() || out_of_time) break;
    const Choices taken = wanted->choices;
    lock.unlock();
    const std::set<std::string> busy = WriteChoices(folder, taken);
    lock.lock();
    Settle(wanted->choices, taken, busy);
    wanted->changed.notify_all();
    if (!busy.empty()) wanted->changed.wait_for(lock, RetryDelay());
  }
  wanted->finished = true;
  wanted->changed.notify_all();
}

}  // namespace

SettingsWriter::SettingsWriter(QByteArray folder)
    : folder_(std::move(folder)), wanted_(std::make_shared<WantedSettings>()) {}

SettingsWriter::~SettingsWriter() {
  if (!thread_.joinable()) return;
  bool finished = false;
  {
    std::unique_lock lock(wanted_->mutex);
    wanted_->finish_by = Clock::now() + kFinishWait;
    wanted_->changed.notify_all();
    finished = wanted_->changed.wait_for(lock, kFinishWait + kLastWriteWait,
                                         [this] { return wanted_->finished; });
  }
  // A disk that holds a write up for so long does not hold the end of the game up too.
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

bool SettingsWriter::StartThread() {
  try {
    thread_ = std::thread(WriteWhileWanted, wanted_, folder_);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void SettingsWriter::Write(std::string_view application, std::string_view section,
                           std::string_view key, std::string_view text) {
  std::unique_lock lock(wanted_->mutex);
  const EntryName name{application, section, key};
  const std::uint64_t number = ++wanted_->choices_made;
  wanted_->choices[name] = {std::string(text), number};
  if (!thread_.joinable() && !StartThread()) {
    // Without a thread of its own, the write is tried once, here; what another game holds up is
    // tried again with the next toggle.
    const Choices taken = wanted_->choices;
    Settle(wanted_->choices, taken, WriteChoices(folder_, taken));
    return;
  }
  wanted_->changed.notify_all();
  wanted_->changed.wait_for(lock, kToggleWait, [&] {
    const auto waiting = wanted_->choices.find(name);
    return waiting == wanted_->choices.end() || waiting->second.number != number;
  });
}

}  // namespace vortane
