#include "desktop/canberra_bell.h"

#include <cstdint>
#include <utility>

#include "desktop/canberra_library.h"

namespace vortane {
namespace {

constexpr char kBellEvent[] = "bell";
constexpr char kBellDescription[] = "Credit counted";
// Every bell has the same id: at most one sounds at a time, and that is the one ended.
constexpr std::uint32_t kBellId = 1;

}  // namespace

CanberraBell::CanberraBell(std::string application_name, std::string application_id)
    : application_name_(std::move(application_name)), application_id_(std::move(application_id)) {}

// Only the connection needs closing: what the bell remembers of the server goes with the bell.
CanberraBell::~CanberraBell() {
  if (context_ != nullptr) canberra_->destroy(context_);
}

std::unique_ptr<Bell> CanberraBell::Make(std::string application_name, std::string application_id) {
  return std::make_unique<CanberraBell>(std::move(application_name), std::move(application_id));
}

// The library is loaded here, on the sound's own thread, at the first bell of the game.
bool CanberraBell::Connect() {
  if (canberra_ == nullptr) canberra_ = LoadCanberra();
  if (canberra_ == nullptr) return false;
  if (canberra_->create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  canberra_->change_props(context_, CA_PROP_APPLICATION_NAME, application_name_.c_str(),
                          CA_PROP_APPLICATION_ID, application_id_.c_str(), nullptr);
  if (canberra_->open(context_) != CA_SUCCESS) {
    Disconnect();
    return false;
  }
  return true;
}

void CanberraBell::Disconnect() {
  if (context_ != nullptr) canberra_->destroy(context_);
  context_ = nullptr;
  uploaded_theme_.reset();
}

void CanberraBell::Upload(const std::string& theme) {
  canberra_->change_props(context_, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str(), nullptr);
  // Uploaded once, the bell is then started by name on the server and never streamed again. The
  // server keeps its samples by the event's name alone and plays the one uploaded last, whatever
  // theme a later bell names: a new theme's bell is only heard once it is uploaded in its turn.
  canberra_->cache(context_, CA_PROP_EVENT_ID, kBellEvent, nullptr);
  uploaded_theme_ = theme;
}

bool CanberraBell::Play(const std::string& theme) {
  if (context_ == nullptr && !Connect()) return false;
  if (uploaded_theme_ != theme) Upload(theme);
  const int played =
      canberra_->play(context_, kBellId, CA_PROP_EVENT_ID, kBellEvent, CA_PROP_EVENT_DESCRIPTION,
                      kBellDescription, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
  if (played == CA_SUCCESS) return true;
  // A server that went away leaves the connection dead; the next bell connects afresh.
  Disconnect();
  return false;
}

void CanberraBell::End() {
  if (context_ != nullptr) canberra_->cancel(context_, kBellId);
}

}  // namespace vortane
