#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vortane {

// One bell of the count-up as a sound server plays it. Every call may wait for the server, so
// only the sound's own thread plays it.
class Bell {
 public:
  virtual ~Bell() = default;
  // Starts one bell of the named sound theme; false when nothing could be played, and the bell
  // is then rung some other way.
  virtual bool Play(const std::string& theme) = 0;
  // Ends the bell last played if it still sounds: a theme's bell may last longer than a tick of
  // the count-up, and would run into the next one.
  virtual void End() = 0;
};

// Makes the bell on the sound's own thread, told the name and desktop id the program shows the
// sound server.
using BellMaker =
    std::function<std::unique_ptr<Bell>(std::string application_name, std::string application_id)>;

}  // namespace vortane
