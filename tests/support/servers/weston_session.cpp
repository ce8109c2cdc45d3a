/*
 * Starts weston with folders of its own, and finishes construction only once it has sent its ready
 * notice and answered a probe on its socket; otherwise the constructor throws.
 */
#include "tests/support/servers/weston_session.h"

#include <stdexcept>

#include "desktop/display_probe.h"
#include "tests/support/servers/ready_notice.h"

namespace vortane::testing {

WestonSession::WestonSession() : runtime_(scratch_.Path() / "runtime") {
  EnvironmentChanges environment = OwnUserEnvironment(scratch_.Path());
  // Bound before weston starts, so that its notice finds a socket to arrive at; it is needed only
  // until the constructor ends.
  ReadyNotice notice(scratch_.Path() / "notify");
  notice.NameIn(environment);
  weston_ = std::make_unique<ChildProcess>(
      "weston",
      std::vector<std::string>{"--backend=headless-backend.so", "--no-config", "--idle-time=0",
                               // Tells the notice socket once the compositor takes clients.
                               "--modules=systemd-notify.so",
                               "--socket=" + Socket().filename().string()},
      ChangedEnvironment(environment),
      ChildOutput{(scratch_.Path() / "weston.log").string(),
                  (scratch_.Path() / "weston.errors").string()});
  if (!notice.WaitForReady(*weston_) || !WaylandCompositorAnswers(Socket().string(), "")) {
    throw std::runtime_error("weston did not start");
  }
}

WestonSession::~WestonSession() { weston_->Stop(); }

}  // namespace vortane::testing
