#pragma once

#include <optional>
#include <string>

struct ca_context;

namespace vortane {

// The "bell" event of a sound theme, played through libcanberra on the sound server. Every call
// may wait for the server, so only the sound's own thread plays it.
class CanberraBell {
 public:
  // The sound server shows the program by this name and desktop id among its clients.
  CanberraBell(std::string application_name, std::string application_id);
  CanberraBell(const CanberraBell&) = delete;
  CanberraBell& operator=(const CanberraBell&) = delete;
  ~CanberraBell();

  // Starts one bell of the named theme, or of the freedesktop theme where that one has none;
  // false when nothing could be played (no server, no theme, server gone).
  bool Play(const std::string& theme);

 private:
  bool Connect();
  void Disconnect();
  void Upload(const std::string& theme);

  std::string application_name_;
  std::string application_id_;
  ca_context* context_ = nullptr;
  // The theme whose bell the server holds for us; none before the first upload.
  std::optional<std::string> uploaded_theme_;
};

}  // namespace vortane
