#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/servers/x_session.h"

typedef struct _AtspiAccessible AtspiAccessible;
typedef struct _AtspiEvent AtspiEvent;
typedef struct _AtspiEventListener AtspiEventListener;

namespace vortane::testing {

// Listens on the accessibility bus that this process has joined, as a screen reader does, for
// every notification that shows and every announcement, and keeps what each said at that moment.
// One at a time: the accessibility library has one connection per process.
class NotificationListener {
 public:
  NotificationListener();
  ~NotificationListener();
  NotificationListener(const NotificationListener&) = delete;
  NotificationListener& operator=(const NotificationListener&) = delete;

  bool Listening() const { return listener_ != nullptr; }
  const std::vector<std::string>& Heard() const { return heard_; }

  // Waits until done() holds, taking the bus's events as they come, or until the time is up;
  // says whether it came true.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kPatience);

 private:
  static void OnShowing(AtspiEvent* event, void* self);
  static void OnAnnouncement(AtspiEvent* event, void* self);

  AtspiEventListener* announcements_ = nullptr;
  AtspiEventListener* listener_ = nullptr;
  std::vector<std::string> heard_;
};

// The program of this name on the accessibility bus, or null; the caller unrefs it.
AtspiAccessible* FindApplication(const std::string& name);
// The first object under root, depth first, with this role and, unless empty, this name; or null.
// The caller unrefs it.
AtspiAccessible* FindDescendant(AtspiAccessible* root, int role, const std::string& name = {});
std::string NameOf(AtspiAccessible* object);
// Asked of the program itself, not of what the library kept.
bool HasState(AtspiAccessible* object, int state);

}  // namespace vortane::testing
