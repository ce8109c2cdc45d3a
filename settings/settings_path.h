#pragma once

#include <QString>

namespace vortane {

// The user's configuration folder by the XDG Base Directory rules: $XDG_CONFIG_HOME when it is
// an absolute path, otherwise $HOME/.config, with the home from the password database when HOME
// is unset or empty. Empty when no home can be found at all.
QString UserConfigFolder();

}  // namespace vortane
