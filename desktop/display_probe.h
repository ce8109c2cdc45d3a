#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace vortane {

// What the start-up knows of the displays before the toolkit is loaded: the platform asked for
// in QT_QPA_PLATFORM (a list separated by ';', each a name with options after ':', empty for the
// toolkit's own choice) and the display names of the environment.
struct DisplayEnvironment {
  std::string platform;
  std::string x_display;        // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string runtime_folder;   // XDG_RUNTIME_DIR, where a Wayland socket named plainly lives
};

DisplayEnvironment DisplayEnvironmentOfProcess();

// How long a display server has to answer the probe: a server on the same machine answers in
// milliseconds, and one that takes longer would leave the player before an empty screen.
inline constexpr std::chrono::milliseconds kDisplayPatience{1000};

// The probe's connection to an X server that answered, kept open until the toolkit has made its
// own: an X server whose last client leaves resets itself, and a toolkit that connects in that
// moment is turned away.
class HeldDisplay {
 public:
  HeldDisplay() = default;
  explicit HeldDisplay(xcb_connection_t* connection) : connection_(connection) {}
  HeldDisplay(HeldDisplay&& other) noexcept;
  HeldDisplay& operator=(HeldDisplay&& other) noexcept;
  ~HeldDisplay() { Release(); }

  bool Holds() const { return connection_ != nullptr; }
  void Release();

 private:
  xcb_connection_t* connection_ = nullptr;
};

// How a display server met the probe.
enum class Probed : std::uint8_t {
  Answered,  // within kDisplayPatience
  Absent,    // nothing takes connections under the name
  Refused,   // it turned the connection away, as an X server does a client it does not know
  Silent,    // it was there and did not answer within kDisplayPatience
};

// What the probe of an X server found, and the connection where it answered.
struct ProbedXServer {
  Probed probed = Probed::Absent;
  HeldDisplay held;
};

// A connection to the X server under the given name where one answers the connection's setup and
// one request after it within kDisplayPatience, else what kept it from answering. Nothing of the
// probe outlives the call.
ProbedXServer ProbeXServer(const std::string& x_display);
// Whether a Wayland compositor under the given name answers a round trip within
// kDisplayPatience, and if not, why.
Probed ProbeWaylandCompositor(const std::string& wayland_display,
                              const std::string& runtime_folder);
bool WaylandCompositorAnswers(const std::string& wayland_display,
                              const std::string& runtime_folder);

// What the start-up makes of the displays before the toolkit starts.
struct DisplayChoice {
  // The platform to name for the toolkit, where the player named none: X11 wherever an X server
  // answers, since only there can the table place itself and its pages by their outer frames (in
  // a Wayland session through XWayland), else Wayland where a compositor answers. Where the player
  // named a list, the list from the first entry that can be used, options and all, so that the
  // toolkit does not hang on a display that did not answer. Empty where the player's own choice
  // stands as it is.
  std::string platform;
  // The one line that says why the table cannot open, when no display that the platform can use
  // answers: the platform the player asked for, if any, and what each display server tried did.
  // A platform that needs no display server (offscreen and the like) is left to the toolkit.
  std::optional<std::string> refusal;
  // The X server's connection where X is to be used.
  HeldDisplay held;
};

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment);

// For main: names the chosen platform for the toolkit and keeps the probe's X connection in held,
// for main to let go once the toolkit has started; or says why the table cannot open on standard
// error and gives the exit code.
std::optional<int> ChoosePlatformOrRefuse(HeldDisplay& held);

}  // namespace vortane
