#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace vortane {

// One entry of the settings file as the player last chose it.
struct SettingsEntry {
  std::string section;
  std::string key;
  std::string text;
};

// How one write of entries went.
enum class UpdateOutcome : std::uint8_t {
  // The file holds them.
  Written,
  // Another game holds the lock, or other programs kept saving the file meanwhile: the same
  // write is worth trying again shortly.
  Busy,
  // The file cannot take them (it cannot be read whole, is read-only, would grow too big, or
  // the disk refused): they live for the run only.
  Refused,
};

// Sets the entries in the settings file at path under the lock beside it, reading the file again
// first and keeping every other line as it stood, and replaces the file whole. Written: on the
// disk, to stay there through a power cut.
UpdateOutcome WriteEntries(const QByteArray& path, const std::vector<SettingsEntry>& entries);

}  // namespace vortane
