#pragma once

#include <memory>

#include "desktop/bell.h"

namespace vortane {

// The count-up's beep as today's desktops play it: the "bell" event of the player's sound theme
// through the sound server, or the X bell where nothing can be played that way. Ring() only hands
// the bell over to a thread of its own and never waits for the sound server, so every tick of the
// count-up keeps its pace whether the server answers at once, late, or never. Each bell is ended
// before the next tick, and one that the server has not begun to play soon after its tick rings
// the X bell instead; a thread stuck on a call that never comes back is left to it.
class DesktopSound {
 public:
  // Called on the event thread for each bell that the sound server did not play in its time.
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
