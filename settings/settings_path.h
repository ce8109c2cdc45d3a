#pragma once

#include <QByteArray>
#include <string_view>

namespace vortane {

// The user's configuration folder by the XDG Base Directory rules: $XDG_CONFIG_HOME when it is
// an absolute path, otherwise $HOME/.config, with the home from the password database when HOME
// is unset, empty or relative. Empty when no home can be found at all. The name is in the system's
// own bytes, as the environment gives it: a folder whose name is no valid text is still found.
QByteArray UserConfigFolder();

// The settings file of an application in a configuration folder: <application>.conf.
QByteArray SettingsFileIn(const QByteArray& folder, std::string_view application);

}  // namespace vortane
