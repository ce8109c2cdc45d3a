#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "core/settings_store.h"

namespace vortane {

// A store that lives only as long as the test: it keeps the options of a game in memory and
// counts the writes.
class MemorySettingsStore final : public SettingsStore {
 public:
  std::string ReadValue(std::string_view application, std::string_view section,
                        std::string_view key, std::string_view fallback) override;
  void WriteValue(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view text) override;

  int writes() const { return writes_; }

 private:
  using Entry = std::tuple<std::string, std::string, std::string>;
  std::map<Entry, std::string> entries_;
  int writes_ = 0;
};

}  // namespace vortane
