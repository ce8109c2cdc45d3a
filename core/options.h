#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_events.h"
#include "core/session.h"
#include "core/settings_store.h"
#include "core/table_view.h"

namespace vortane {

inline constexpr char kSettingsApplication[] = "ZRW38204";
inline constexpr char kSettingsSection[] = "VORTANE";
inline constexpr char kSoundKey[] = "SOUND";
inline constexpr char kCountKey[] = "COUNT";

// A stored option as a flag: a whole number in the 16-bit range, blanks around it allowed, is
// taken as it stands ("2" and "-1" included); anything else reads as 0, the option off.
std::int16_t ParseOptionFlag(std::string_view text);

// The two switches of the OPT menu: the count-up beep and the count-up itself.
class Options {
 public:
  Options(GameSession& session, TableView& view, SettingsStore& store, GameEvents& events)
      : session_(session), view_(view), store_(store), events_(events) {}

  void LoadOptions();
  void Sound_OFF_Click();
  void Count_OFF_Click();

 private:
  std::int16_t ReadFlag(std::string_view key);
  // The flag follows the check mark, not its own previous value; every toggle writes.
  void Toggle(MenuItem item, std::int16_t& flag, std::string_view key);

  GameSession& session_;
  TableView& view_;
  SettingsStore& store_;
  GameEvents& events_;
};

}  // namespace vortane
