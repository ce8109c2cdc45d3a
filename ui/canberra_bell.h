#pragma once

#include <string>

struct ca_context;

namespace vortane {

// The "bell" event of the desktop's sound theme, played through libcanberra on the
// sound server. Every call may wait for the server, so only the sound's own thread plays it.
class CanberraBell {
 public:
  // The sound server shows the program by this name and desktop id among its clients.
  CanberraBell(std::string application_name, std::string application_id);
  CanberraBell(const CanberraBell&) = delete;
  CanberraBell& operator=(const CanberraBell&) = delete;
  ~CanberraBell();

  // Starts one bell; false when nothing could be played (no server, no theme, server gone).
  bool Play();

 private:
  bool Connect();
  void Disconnect();

  std::string application_name_;
  std::string application_id_;
  ca_context* context_ = nullptr;
};

}  // namespace vortane
