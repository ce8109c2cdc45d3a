#pragma once

#include <QByteArray>

#include "core/settings_store.h"
#include "settings/settings_writer.h"

namespace vortane {

// The per-user store on disk: <application>.conf in the user's configuration folder, one group
// per section. It reads and writes only a regular file, or one a link there leads to, of at most
// a few kilobytes, and never waits on the disk or on another game for more than a moment. A file
// that is too big, damaged or unreadable reads as if it held no entries at all, and is never
// written over: what it holds may matter to the player; nor is one the player made read-only.
// Every write takes the lock beside the file, reads the file again, changes its one entry and
// replaces the file whole, keeping every other line as it stood, so a crash never leaves half a
// file and neither another game nor another program that saves the file loses its update. A
// write that another game holds up goes on in the background until it is done, at the latest
// when the store goes; one the file cannot take, or that would make it too big to be read back,
// is dropped, and the game keeps the option in memory.
class FileSettingsStore final : public SettingsStore {
 public:
  // The folder is settled here, once for the run.
  FileSettingsStore();

  std::string ReadValue(std::string_view application, std::string_view section,
                        std::string_view key, std::string_view fallback) override;
  void WriteValue(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view text) override;

 private:
  const QByteArray folder_;
  SettingsWriter writer_;
};

}  // namespace vortane
