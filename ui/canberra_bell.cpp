#include "ui/canberra_bell.h"

#include <canberra.h>

#include <cstdint>
#include <utility>

namespace vortane {
namespace {

constexpr char kBellEvent[] = "bell";
constexpr char kBellDescription[] = "Credit counted";
// The game never cancels a bell, so every bell has the same id.
constexpr std::uint32_t kBellId = 1;

}  // namespace

CanberraBell::CanberraBell(std::string application_name, std::string application_id)
    : application_name_(std::move(application_name)), application_id_(std::move(application_id)) {}

CanberraBell::~CanberraBell() { Disconnect(); }

bool CanberraBell::Connect() {
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, application_name_.c_str(),
                          CA_PROP_APPLICATION_ID, application_id_.c_str(), nullptr);
  if (ca_context_open(context_) != CA_SUCCESS) {
    Disconnect();
    return false;
  }
  // Uploaded once, the bell is then started by name on the server and never streamed again.
  ca_context_cache(context_, CA_PROP_EVENT_ID, kBellEvent, nullptr);
  return true;
}

void CanberraBell::Disconnect() {
  if (context_ != nullptr) ca_context_destroy(context_);
  context_ = nullptr;
}

bool CanberraBell::Play() {
  if (context_ == nullptr && !Connect()) return false;
  const int played =
      ca_context_play(context_, kBellId, CA_PROP_EVENT_ID, kBellEvent, CA_PROP_EVENT_DESCRIPTION,
                      kBellDescription, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
  if (played == CA_SUCCESS) return true;
  // A server that went away leaves the connection dead; the next bell connects afresh.
  Disconnect();
  return false;
}

}  // namespace vortane
