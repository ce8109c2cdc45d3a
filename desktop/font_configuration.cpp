#include "desktop/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdlib>
#include <string>

namespace vortane {
namespace {

// The toolkit takes the desktop's start-up notice out of the environment as it starts. Taking a
// variable out moves every one after it down a place, under the feet of a reading that looks up
// its own variables (HOME, XDG_CONFIG_HOME, ...), which could then miss one. Put last before the
// reading begins, these move nothing else as they go.
constexpr std::array<const char*, 2> kTakenByTheToolkit{"DESKTOP_STARTUP_ID",
                                                        "XDG_ACTIVATION_TOKEN"};

void PutLast(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return;
  const std::string kept(value);
  unsetenv(name);
  setenv(name, kept.c_str(), 1);
}

}  // namespace

// FcInit makes the configuration fontconfig's current one, which is the one the toolkit asks for.
FontConfigurationReading::FontConfigurationReading() {
  for (const char* name : kTakenByTheToolkit) PutLast(name);
  reading_ = std::jthread([] { FcInit(); });
}

void FontConfigurationReading::Wait() {
  if (reading_.joinable()) reading_.join();
}

}  // namespace vortane
