#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/bell.h"

struct ca_context;

namespace vortane {

struct CanberraLibrary;

// The "bell" event of a sound theme, played through libcanberra on the sound server. The library
// is loaded at the first bell, not at the start.
class CanberraBell final : public Bell {
 public:
  // The sound server shows the program by this name and desktop id among its clients.
  CanberraBell(std::string application_name, std::string application_id);
  CanberraBell(const CanberraBell&) = delete;
  CanberraBell& operator=(const CanberraBell&) = delete;
  ~CanberraBell() override;

  // Starts one bell of the named theme, or of the freedesktop theme where that one has none;
  // false when nothing could be played (no server, no theme, server gone).
  bool Play(const std::string& theme) override;
  // Stops the bell on the server where it still sounds.
  void End() override;

  static std::unique_ptr<Bell> Make(std::string application_name, std::string application_id);

 private:
  bool Connect();
  void Disconnect();
  void Upload(const std::string& theme);

  std::string application_name_;
  std::string application_id_;
  // Null until the first bell loads the library.
  const CanberraLibrary* canberra_ = nullptr;
  ca_context* context_ = nullptr;
  // The theme whose bell the server holds for us; none before the first upload.
  std::optional<std::string> uploaded_theme_;
};

}  // namespace vortane
