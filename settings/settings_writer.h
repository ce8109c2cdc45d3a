#pragma once

#include <QByteArray>
#include <memory>
#include <string_view>
#include <thread>

namespace vortane {

struct WantedSettings;

// Writes the entries the player chooses into the settings files of one folder, on a thread of
// its own, so that a toggle never waits on the disk or on another game for more than a moment:
// while another game's write holds the lock, it tries again until the lock is free, and always
// writes the latest choice of each entry. It finishes its writes when it goes, as the game ends,
// waiting a few seconds at most.
class SettingsWriter {
 public:
  explicit SettingsWriter(QByteArray folder);
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;
  ~SettingsWriter();

  // Writes the entry into <application>.conf, waiting a moment at most for it to be there.
  void Write(std::string_view application, std::string_view section, std::string_view key,
             std::string_view text);

 private:
  // Whether the thread runs now: the system may have no thread to spare.
  bool StartThread();

  const QByteArray folder_;
  // Shared with the thread, which may outlive the writer should the disk hold a write up for
  // longer than the end of the game may wait.
  const std::shared_ptr<WantedSettings> wanted_;
  std::thread thread_;
};

}  // namespace vortane
