#include "tools/storm/slow_key_listener.h"

#include <X11/X.h>
#include <atspi/atspi.h>

#include <iostream>
#include <random>

#include "tests/support/servers/notification_listener.h"

namespace vortane::storm {
namespace {

gboolean HearSlowly(AtspiDeviceEvent* event, void* max_delay) {
  static std::minstd_rand pace(std::random_device{}());
  const int most = *static_cast<int*>(max_delay);
  g_usleep(static_cast<gulong>(std::uniform_int_distribution<int>(0, most)(pace)) * 1000);
  g_boxed_free(ATSPI_TYPE_DEVICE_EVENT, event);
  // Told now and then, so that the storm can say how many keys were held back.
  static long heard = 0;
  if (++heard % 50 == 0) std::cout << "heard " << heard << " key events" << std::endl;
  return FALSE;  // the key goes on to the table
}

// Orca listens for every key with every combination of the modifiers a player holds.
constexpr AtspiKeyMaskType kModifierMasks[] = {
    0,        ShiftMask, ControlMask,        Mod1Mask, ShiftMask | Mod1Mask,
    LockMask, Mod2Mask,  Mod2Mask | Mod1Mask};

void Write(AtspiAccessible* object, int depth) {
  AtspiStateSet* states = atspi_accessible_get_state_set(object);
  gchar* role = atspi_accessible_get_role_name(object, nullptr);
  std::cout << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (role ? role : "?") << " '"
            << testing::NameOf(object) << "'";
  g_free(role);
  for (const auto& [state, word] : {std::pair{ATSPI_STATE_ACTIVE, "active"},
                                    {ATSPI_STATE_FOCUSED, "focused"},
                                    {ATSPI_STATE_SHOWING, "showing"},
                                    {ATSPI_STATE_CHECKED, "checked"},
                                    {ATSPI_STATE_ENABLED, "enabled"}}) {
    if (states != nullptr && atspi_state_set_contains(states, state)) std::cout << ' ' << word;
  }
  std::cout << '\n';
  if (states != nullptr) g_object_unref(states);
  const gint count = atspi_accessible_get_child_count(object, nullptr);
  for (gint index = 0; index < count && index < 40 && depth < 7; ++index) {
    AtspiAccessible* child = atspi_accessible_get_child_at_index(object, index, nullptr);
    if (child == nullptr) continue;
    Write(child, depth + 1);
    g_object_unref(child);
  }
}

}  // namespace

int RunSlowKeyListener(int max_delay_ms) {
  if (atspi_init() > 1) return 1;
  static int max_delay = max_delay_ms;
  AtspiDeviceListener* listener = atspi_device_listener_new(&HearSlowly, &max_delay, nullptr);
  // The registry answers false however the listener was taken; it is heard by the keys it gets.
  for (const AtspiKeyMaskType mask : kModifierMasks) {
    atspi_register_keystroke_listener(
        listener, nullptr, mask, (1 << ATSPI_KEY_PRESSED_EVENT) | (1 << ATSPI_KEY_RELEASED_EVENT),
        ATSPI_KEYLISTENER_SYNCHRONOUS, nullptr);
  }
  // Qt hands its keys to the registry only while some listener on the bus hears its events, as
  // a screen reader hears what shows.
  const testing::NotificationListener events;
  if (!events.Listening()) return 1;
  std::cout << "listening" << std::endl;
  atspi_event_main();
  return 0;
}

int WriteAccessibleTree() {
  if (atspi_init() > 1) return 1;
  AtspiAccessible* application = testing::FindApplication("vortane");
  if (application == nullptr) {
    std::cout << "the game is not on the accessibility bus\n";
    return 1;
  }
  Write(application, 0);
  g_object_unref(application);
  return 0;
}

}  // namespace vortane::storm
