#pragma once

#include <QString>

#include "core/settings_store.h"

namespace vortane {

// The per-user store on disk: <application>.conf in the user's configuration folder, one group
// per section. It reads and writes only a regular file, or one a link there leads to, of at most
// a few kilobytes, and never waits on the disk for more than a moment. A file that is too big or
// damaged reads as if it held no entries at all. Every write takes the lock beside the file,
// reads the file again, changes its one entry and replaces the file whole, so a crash never
// leaves half a file and two running games never lose each other's update; when the file cannot
// be written at that moment the write is dropped and the game keeps the option in memory.
class FileSettingsStore final : public SettingsStore {
 public:
  // The folder is settled here, once for the run.
  FileSettingsStore();

  std::string ReadValue(std::string_view application, std::string_view section,
                        std::string_view key, std::string_view fallback) override;
  void WriteValue(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view text) override;

 private:
  QString FilePath(std::string_view application) const;

  QString folder_;
};

}  // namespace vortane
