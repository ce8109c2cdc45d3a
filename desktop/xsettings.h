#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vortane {

// The four channels of a colour entry.
struct XSettingsColour {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
  std::uint16_t alpha = 0;
  bool operator==(const XSettingsColour&) const = default;
};

// One entry of the desktop's XSETTINGS: a name with a whole number, a text or a colour.
struct XSetting {
  std::string name;
  std::variant<std::int32_t, std::string, XSettingsColour> value;
  bool operator==(const XSetting&) const = default;
};

using XSettings = std::vector<XSetting>;

// The entries of an _XSETTINGS_SETTINGS property, as the XSETTINGS format lays them out: a byte
// order, a serial, a count, then typed entries padded to four bytes. Nothing when the bytes are
// not such a property, whatever they fall short of or whatever length they overstate.
std::optional<XSettings> ParseXSettings(std::span<const std::uint8_t> property);

// The text of the string entry of that name, if the settings hold one.
std::optional<std::string> StringSetting(const XSettings& settings, std::string_view name);

}  // namespace vortane
