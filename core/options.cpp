/*
 * Carries the two menu switches between the settings store, the session flags and the check marks:
 * loading goes from store to flags to marks, while a click goes from mark to flag to store and
 * then to the listeners.
 */
#include "core/options.h"

#include <charconv>

#include "core/trim_blanks.h"

namespace vortane {

std::int16_t ParseOptionFlag(std::string_view text) {
  std::string_view digits = TrimBlanks(text);
  // from_chars takes no plus sign, but "+1" is a whole number too.
  if (digits.size() > 1 && digits[0] == '+' && digits[1] >= '0' && digits[1] <= '9') {
    // The digit test above keeps "+-1" from turning into -1.
    digits.remove_prefix(1);
  }
  std::int16_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Text left over, as in "1x", empty text and values beyond 16 bits, such as 40000, all give 0.
  if (error != std::errc() || stop != end) return 0;
  return value;
}

std::int16_t Options::ReadFlag(std::string_view key) {
  return ParseOptionFlag(store_.ReadValue(kSettingsApplication, kSettingsSection, key, "0"));
}

void Options::LoadOptions() {
  session_.SoundOff = ReadFlag(kSoundKey);
  session_.CountUpOff = ReadFlag(kCountKey);
  // A stored 2 checks Sound_OFF but not Count_OFF, in step with the round code, which beeps only
  // at 0 and skips the count-up only at 1.
  view_.SetMenuCheck(MenuItem::Count_OFF, SwitchOf(session_.CountUpOff == 1));
  view_.SetMenuCheck(MenuItem::Sound_OFF, SwitchOf(session_.SoundOff != 0));
}

void Options::Sound_OFF_Click() { Toggle(MenuItem::Sound_OFF, session_.SoundOff, kSoundKey); }

void Options::Count_OFF_Click() { Toggle(MenuItem::Count_OFF, session_.CountUpOff, kCountKey); }

void Options::Toggle(MenuItem item, std::int16_t& flag, std::string_view key) {
  view_.SetMenuCheck(item, SwitchOf(!view_.MenuChecked(item)));
  const bool checked = view_.MenuChecked(item);
  flag = checked ? 1 : 0;
  store_.WriteValue(kSettingsApplication, kSettingsSection, key, checked ? "1" : "0");
  events_.Tell(&GameListener::OptionChanged, item, SwitchOf(checked));
}

}  // namespace vortane
