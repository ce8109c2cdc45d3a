#pragma once

#include <QApplication>
#include <QObject>
#include <memory>
#include <thread>

namespace vortane {

// The count-up's beep as today's desktops play it: the sound theme's "bell" event through the
// sound server, or the X bell where nothing can be played that way. Ring() only hands the bell
// over to a thread of its own and never waits for the sound server, so every tick of the count-up
// keeps its pace whether the server answers at once, late, or never.
class DesktopSound {
 public:
  // Called on the event thread for each bell that the sound server could not play.
  using Fallback = void (*)();

  explicit DesktopSound(Fallback fallback = &QApplication::beep);
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;
  ~DesktopSound();

  void Ring();

 private:
  struct BellLine;
  static void Serve(std::shared_ptr<BellLine> line);

  // Lives on the event thread, so that the fallback rings there.
  QObject fallback_receiver_;
  std::shared_ptr<BellLine> line_;
  std::thread player_;
};

}  // namespace vortane
