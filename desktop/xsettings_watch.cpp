#include "desktop/xsettings_watch.h"

#include <poll.h>
#include <xcb/xcbext.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

namespace vortane {
namespace {

using Clock = std::chrono::steady_clock;

// A server on the same machine answers in well under a millisecond, and one across a network in
// some tens; one that takes longer than this has stopped answering for now.
constexpr std::chrono::milliseconds kPatience{250};
// Far more than any desktop publishes: a few kilobytes of settings. In 4-byte units.
constexpr std::uint32_t kLongestProperty = 256 * 1024 / 4;
// The high bit of an event's type says that a client sent it.
constexpr std::uint8_t kSentByAClient = 0x80;

using Reply = std::unique_ptr<void, decltype(&std::free)>;

// The reply to a request, or a null reply where the server refused it; nothing when no answer
// came in time or the connection broke.
std::optional<Reply> Await(xcb_connection_t* connection, unsigned sequence,
                           Clock::time_point deadline) {
  xcb_flush(connection);
  for (;;) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection, sequence, &reply, &error) != 0) {
      std::free(error);
      if (xcb_connection_has_error(connection) != 0) return std::nullopt;
      return Reply(reply, &std::free);
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
}

template <typename Typed>
const Typed* As(const Reply& reply) {
  return static_cast<const Typed*>(reply.get());
}

xcb_window_t RootOf(xcb_connection_t* connection, int screen_number) {
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number && screen.rem > 0; ++i) xcb_screen_next(&screen);
  return screen.rem > 0 ? screen.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// What the owner's property holds; none where it holds no settings.
XSettings SettingsIn(const xcb_get_property_reply_t& property) {
  if (property.format != 8) return {};
  const std::span<const std::uint8_t> bytes(
      static_cast<const std::uint8_t*>(xcb_get_property_value(&property)),
      static_cast<std::size_t>(xcb_get_property_value_length(&property)));
  return ParseXSettings(bytes).value_or(XSettings{});
}

xcb_intern_atom_cookie_t AskForAtom(xcb_connection_t* connection, const std::string& name) {
  return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str());
}

}  // namespace

XSettingsWatch::XSettingsWatch(const std::string& display) {
  if (display.empty()) return;
  int screen_number = 0;
  connection_ = xcb_connect(display.c_str(), &screen_number);
  root_ = xcb_connection_has_error(connection_) == 0 ? RootOf(connection_, screen_number)
                                                     : xcb_window_t{XCB_WINDOW_NONE};
  if (root_ == XCB_WINDOW_NONE || !LearnNames(screen_number)) {
    Forget();
    return;
  }
  // A new owner announces itself to the root window's listeners.
  const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection_);
}

XSettingsWatch::~XSettingsWatch() { Forget(); }

bool XSettingsWatch::LearnNames(int screen_number) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  const std::array<xcb_intern_atom_cookie_t, 3> asked{
      AskForAtom(connection_, "_XSETTINGS_S" + std::to_string(screen_number)),
      AskForAtom(connection_, "_XSETTINGS_SETTINGS"),
      AskForAtom(connection_, "MANAGER"),
  };
  std::array<xcb_atom_t*, 3> learnt{&selection_, &property_, &manager_};
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const std::optional<Reply> reply = Await(connection_, asked[i].sequence, deadline);
    if (!reply || !*reply) return false;
    *learnt[i] = As<xcb_intern_atom_reply_t>(*reply)->atom;
  }
  return true;
}

const XSettings& XSettingsWatch::Current() {
  if (connection_ != nullptr) HearOfChanges();
  if (connection_ != nullptr && stale_) Read();
  return settings_;
}

int XSettingsWatch::FileDescriptor() const {
  return connection_ == nullptr ? -1 : xcb_get_file_descriptor(connection_);
}

void XSettingsWatch::HearOfChanges() {
  if (connection_ == nullptr) return;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    if (TellsOfAChange(*event)) stale_ = true;
    std::free(event);
  }
  if (xcb_connection_has_error(connection_) != 0) Forget();
}

bool XSettingsWatch::TellsOfAChange(const xcb_generic_event_t& event) const {
  switch (event.response_type & ~kSentByAClient) {
    case XCB_PROPERTY_NOTIFY: {
      const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      return changed.window == owner_ && changed.atom == property_;
    }
    case XCB_DESTROY_NOTIFY:
      return reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == owner_;
    case XCB_CLIENT_MESSAGE: {
      const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
      return message.type == manager_ && message.data.data32[1] == selection_;
    }
    default:
      return false;
  }
}

void XSettingsWatch::Read() {
  stale_ = false;
  const Clock::time_point deadline = Clock::now() + kPatience;
  const std::optional<Reply> owner =
      Await(connection_, xcb_get_selection_owner(connection_, selection_).sequence, deadline);
  if (!owner || !*owner) return Forget();
  owner_ = As<xcb_get_selection_owner_reply_t>(*owner)->owner;
  if (owner_ == XCB_WINDOW_NONE) {
    settings_.clear();
    return;
  }
  // Heard of before the property is read, so that no change after the read goes unnoticed.
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, owner_, XCB_CW_EVENT_MASK, &events);
  const std::optional<Reply> property = Await(
      connection_,
      xcb_get_property(connection_, 0, owner_, property_, property_, 0, kLongestProperty).sequence,
      deadline);
  if (!property) return Forget();
  // Refused when the owner has just gone; its successor will announce itself.
  settings_ = *property ? SettingsIn(*As<xcb_get_property_reply_t>(*property)) : XSettings{};
}

void XSettingsWatch::Forget() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  connection_ = nullptr;
}

}  // namespace vortane
