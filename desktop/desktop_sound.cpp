#include "desktop/desktop_sound.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

#include "desktop/canberra_bell.h"
#include "desktop/xsettings_watch.h"

namespace vortane {
namespace {

// A bell already on its way takes a few milliseconds; a server that has stopped answering may
// hold it for half a minute, and the program does not wait that long to end.
constexpr std::chrono::milliseconds kPatienceAtEnd{250};

// Where desktops name the player's sound theme for every program, as GTK reads it.
constexpr char kSoundThemeSetting[] = "Net/SoundThemeName";
// The theme every desktop falls back on, and libcanberra's own choice when told of none.
constexpr char kDefaultSoundTheme[] = "freedesktop";

}  // namespace

// What the table and the sound's thread share. The thread may outlive the table by a little when
// the server hangs, so it keeps its own share of this.
struct DesktopSound::BellLine {
  BellLine(QObject* receiver, Fallback fallback, std::string name, std::string id)
      : receiver(receiver),
        fallback(fallback),
        application_name(std::move(name)),
        application_id(std::move(id)) {}

  // Waits for the next bell; false once the table has gone.
  bool AwaitBell() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return wanted || closing; });
    wanted = false;
    return !closing;
  }

  void RingFallback() {
    const std::lock_guard lock(mutex);
    if (receiver != nullptr) QMetaObject::invokeMethod(receiver, fallback, Qt::QueuedConnection);
  }

  void MarkEnded() {
    const std::lock_guard lock(mutex);
    ended = true;
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  // Bells asked for while one is still being handed over make one bell: a server that comes back
  // after a pause then plays one bell, not a burst of all that were missed.
  bool wanted = false;
  bool closing = false;
  bool ended = false;
  QObject* receiver;
  const Fallback fallback;
  const std::string application_name;
  const std::string application_id;
};

DesktopSound::DesktopSound(Fallback fallback)
    : line_(std::make_shared<BellLine>(&fallback_receiver_, fallback,
                                       QGuiApplication::applicationDisplayName().toStdString(),
                                       QGuiApplication::desktopFileName().toStdString())) {}

DesktopSound::~DesktopSound() {
  if (!player_.joinable()) return;
  bool ended = false;
  {
    std::unique_lock lock(line_->mutex);
    line_->closing = true;
    line_->receiver = nullptr;
    line_->changed.notify_all();
    ended = line_->changed.wait_for(lock, kPatienceAtEnd, [this] { return line_->ended; });
  }
  if (ended) {
    player_.join();
  } else {
    player_.detach();
  }
}

void DesktopSound::Ring() {
  // The thread starts at the first bell: a game without a win opens no connection to the server.
  if (!player_.joinable()) {
    player_ =
        std::thread(&DesktopSound::Serve, line_, qEnvironmentVariable("DISPLAY").toStdString());
  }
  {
    const std::lock_guard lock(line_->mutex);
    line_->wanted = true;
  }
  line_->changed.notify_all();
}

void DesktopSound::Serve(std::shared_ptr<BellLine> line, std::string x_display) {
  {
    // The desktop names the sound theme on the X server, even a Wayland desktop for the programs
    // on its X server, and may name another while the game runs.
    XSettingsWatch desktop(x_display);
    CanberraBell bell(line->application_name, line->application_id);
    while (line->AwaitBell()) {
      const std::string theme =
          StringSetting(desktop.Current(), kSoundThemeSetting).value_or(kDefaultSoundTheme);
      if (!bell.Play(theme)) line->RingFallback();
    }
  }
  line->MarkEnded();
}

}  // namespace vortane
