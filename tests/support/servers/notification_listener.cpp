#include "tests/support/servers/notification_listener.h"

#include <atspi/atspi.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace vortane::testing {
namespace {

std::string Taken(gchar* text) {
  std::string taken = text != nullptr ? text : "";
  g_free(text);
  return taken;
}

constexpr char kShowing[] = "object:state-changed:showing";
// What Qt sends from 6.8 on, in place of a notification.
constexpr char kAnnouncement[] = "object:announcement";

}  // namespace

NotificationListener::NotificationListener() {
  if (atspi_init() > 1) return;
  announcements_ = atspi_event_listener_new(&NotificationListener::OnAnnouncement, this, nullptr);
  listener_ = atspi_event_listener_new(&NotificationListener::OnShowing, this, nullptr);
  if (!atspi_event_listener_register(listener_, kShowing, nullptr) ||
      !atspi_event_listener_register(announcements_, kAnnouncement, nullptr)) {
    g_object_unref(listener_);
    listener_ = nullptr;
  }
}

NotificationListener::~NotificationListener() {
  if (listener_ != nullptr) {
    atspi_event_listener_deregister(listener_, kShowing, nullptr);
    atspi_event_listener_deregister(announcements_, kAnnouncement, nullptr);
    g_object_unref(listener_);
  }
  if (announcements_ != nullptr) g_object_unref(announcements_);
}

void NotificationListener::OnAnnouncement(AtspiEvent* event, void* self) {
  if (G_VALUE_HOLDS_STRING(&event->any_data)) {
    static_cast<NotificationListener*>(self)->heard_.emplace_back(
        g_value_get_string(&event->any_data));
  }
  g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void NotificationListener::OnShowing(AtspiEvent* event, void* self) {
  if (event->detail1 == 1 &&
      atspi_accessible_get_role(event->source, nullptr) == ATSPI_ROLE_NOTIFICATION) {
    static_cast<NotificationListener*>(self)->heard_.push_back(NameOf(event->source));
  }
  g_boxed_free(ATSPI_TYPE_EVENT, event);
}

bool NotificationListener::WaitUntil(const std::function<bool()>& done,
                                     std::chrono::milliseconds timeout) {
  bool late = false;
  const guint alarm = g_timeout_add(
      static_cast<guint>(timeout.count()),
      [](gpointer flag) {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
      },
      &late);
  while (!done() && !late) g_main_context_iteration(nullptr, TRUE);
  if (!late) g_source_remove(alarm);
  return done();
}

AtspiAccessible* FindApplication(const std::string& name) {
  AtspiAccessible* desktop = atspi_get_desktop(0);
  AtspiAccessible* found = nullptr;
  const gint count = atspi_accessible_get_child_count(desktop, nullptr);
  for (gint index = 0; index < count && found == nullptr; ++index) {
    AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, index, nullptr);
    if (application == nullptr) continue;
    if (NameOf(application) == name) {
      found = application;
    } else {
      g_object_unref(application);
    }
  }
  g_object_unref(desktop);
  return found;
}

AtspiAccessible* FindDescendant(AtspiAccessible* root, int role, const std::string& name) {
  const gint count = atspi_accessible_get_child_count(root, nullptr);
  for (gint index = 0; index < count; ++index) {
    AtspiAccessible* child = atspi_accessible_get_child_at_index(root, index, nullptr);
    if (child == nullptr) continue;
    if (atspi_accessible_get_role(child, nullptr) == role &&
        (name.empty() || NameOf(child) == name)) {
      return child;
    }
    AtspiAccessible* below = FindDescendant(child, role, name);
    g_object_unref(child);
    if (below != nullptr) return below;
  }
  return nullptr;
}

// While the accessibility library of at-spi2-core before 2.50 waits for a name it asked for, it
// takes in the names of the application's objects that its cache asked for before, then writes
// the name it waited for over the one the cache had just given that object, which is lost: five
// bytes for Orca's "orca" when the desktop's applications are named one by one. What this thread
// allocates while the name is asked for is not counted as lost; everything else still is.
std::string NameOf(AtspiAccessible* object) {
#ifdef __SANITIZE_ADDRESS__
  __lsan_disable();
#endif
  gchar* name = atspi_accessible_get_name(object, nullptr);
#ifdef __SANITIZE_ADDRESS__
  __lsan_enable();
#endif
  return Taken(name);
}

bool HasState(AtspiAccessible* object, int state) {
  // The library keeps states it was told of; this listener is told only of notifications.
  atspi_accessible_clear_cache(object);
  AtspiStateSet* states = atspi_accessible_get_state_set(object);
  const bool has = atspi_state_set_contains(states, static_cast<AtspiStateType>(state));
  g_object_unref(states);
  return has;
}

}  // namespace vortane::testing
