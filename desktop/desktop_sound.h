#pragma once

#include <memory>

#include "desktop/bell.h"

namespace vortane {

// The count-up's beep as today's desktops play it: the "bell" event of the player's sound theme
// through the sound server, or the X bell where nothing can be played that way. Ring() only hands
// the bell over to a thread of its own and never waits for the sound server, so every tick of the
// count-up keeps its pace whether the server answers at once, late, or never.
class DesktopSound {
 public:
  // Called on the event thread for each bell that the sound server could not play.
  using Fallback = void (*)();

  // The bell is libcanberra's unless another is given.
  explicit DesktopSound(Fallback fallback, BellMaker make_bell = {});
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;
  ~DesktopSound();

  void Ring();

 private:
  struct Player;
  std::unique_ptr<Player> player_;
};

}  // namespace vortane
