#include "desktop/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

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

// fontconfig reads the file named in FONTCONFIG_FILE whole, whatever stands there: a FIFO would
// hold the start for ever, a device would feed it without end. The name is found as fontconfig
// finds it (from the home folder, along FONTCONFIG_PATH, in its own folder), on a configuration
// of its own that reads nothing; anything there but a file, or a folder of files, is taken out of
// the environment, and the desktop's own configuration is read in its place.
void DropAConfigurationThatIsNoFile() {
  const char* named = std::getenv("FONTCONFIG_FILE");
  if (named == nullptr || *named == '\0') return;
  FcConfig* empty = FcConfigCreate();
  FcChar8* found = FcConfigGetFilename(empty, reinterpret_cast<const FcChar8*>(named));
  FcConfigDestroy(empty);
  if (found == nullptr) return;
  struct stat status {};
  const bool readable = stat(reinterpret_cast<const char*>(found), &status) == 0 &&
                        (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
  FcStrFree(found);
  if (!readable) unsetenv("FONTCONFIG_FILE");
}

}  // namespace

// FcInit makes the configuration fontconfig's current one, which is the one the toolkit asks for.
FontConfigurationReading::FontConfigurationReading() {
  DropAConfigurationThatIsNoFile();
  for (const char* name : kTakenByTheToolkit) PutLast(name);
  reading_ = std::jthread([] { FcInit(); });
}

void FontConfigurationReading::Wait() {
  if (reading_.joinable()) reading_.join();
}

}  // namespace vortane
