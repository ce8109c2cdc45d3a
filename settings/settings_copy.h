#pragma once

#include <QByteArray>
#include <cstdint>

#include "settings/settings_file.h"

namespace vortane {

// How a replacement of the settings file went.
enum class Replacement : std::uint8_t {
  // The file now holds the new text.
  Done,
  // Another program saved the file, or made it, since it was read: it stays as that program
  // left it, and the change must start again from what it holds now.
  FileChanged,
  // The file could not be replaced; it is as it was.
  Failed,
};

// Replaces the file at place whole by writing a new copy beside it, under a name that only this
// makes, and putting it in the place of the file that was read, current; where there was none,
// in a place that is still empty. The copy is never readable by anyone the old file did not let
// read it, at any moment: it is made for the owner alone, then takes the old file's group where
// the system allows and its permissions, without those of the group when it could not.
Replacement ReplaceSettingsFile(const SettingsPlace& place, const CurrentFile& current,
                                const QByteArray& text);

// Removes the new copies that writes of ours cut short by a crash left beside the file at place:
// regular files named by ReplaceSettingsFile alone, old enough that no write can still be
// making them.
void RemoveLeftoverWrites(const SettingsPlace& place);

}  // namespace vortane
