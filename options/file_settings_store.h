#pragma once

#include "core/settings_store.h"

namespace vortane {

// The per-user store on disk: $XDG_CONFIG_HOME/<application>.conf, one group per section.
// Every write is on disk before it returns, written whole to a new file and renamed over the
// old one, so a crash or a full disk never leaves half a file behind.
class FileSettingsStore final : public SettingsStore {
 public:
  std::string ReadValue(std::string_view application, std::string_view section,
                        std::string_view key, std::string_view fallback) override;
  void WriteValue(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view text) override;
};

}  // namespace vortane
