#pragma once

#include <string>

namespace vortane {

// The player's authorization to use an X display over a connection made to it, looked up as the
// X libraries look it up: by the address the connection goes to (this machine, by its host name,
// for a local one) and the display's number, in the file that XAUTHORITY or the home names. Only
// the magic cookie, which is what X servers hand out; empty where the file holds none, and the
// server then lets the player in by other means or not at all.
struct XAuthority {
  std::string name;
  std::string data;
};

XAuthority AuthorityFor(int connected_fd, int display_number);

}  // namespace vortane
