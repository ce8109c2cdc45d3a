#include "desktop/desktop_sound.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// What the table and the sound's thread share. The thread may outlive the table by a little when
// the server hangs, so it keeps its own share of this.
struct BellLine {
  using Fallback = DesktopSound::Fallback;

  BellLine(QObject* fallback_receiver, Fallback fallback_bell, BellMaker bell_maker,
           std::string name, std::string id)
      : receiver(fallback_receiver),
        fallback(fallback_bell),
        make_bell(std::move(bell_maker)),
        application_name(std::move(name)),
        application_id(std::move(id)),
        wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  BellLine(const BellLine&) = delete;
  BellLine& operator=(const BellLine&) = delete;
  ~BellLine() {
    if (wake >= 0) close(wake);
  }

  // Waits for the next bell, meanwhile taking in all the desktop's X server says, so that
  // nothing piles up on the server however often its settings change between bells; false once
  // the table has gone.
  bool AwaitBell(XSettingsWatch& desktop) {
    for (;;) {
      {
        const std::lock_guard lock(mutex);
        if (closing) return false;
        if (std::exchange(wanted, false)) return true;
      }
      std::array<pollfd, 2> heard{{{wake, POLLIN, 0}, {desktop.FileDescriptor(), POLLIN, 0}}};
      if (poll(heard.data(), heard[1].fd >= 0 ? 2 : 1, -1) < 0) continue;
      std::uint64_t rung = 0;
      if (heard[0].revents != 0) (void)!read(wake, &rung, sizeof rung);
      if (heard[1].fd >= 0 && heard[1].revents != 0) desktop.HearOfChanges();
    }
  }

  void Wake() const {
    const std::uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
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
  const BellMaker make_bell;
  const std::string application_name;
  const std::string application_id;
  // Tells the thread of a bell or of the end while it waits on the X server too.
  const int wake;
};

// Plays the bells on the sound's own thread, in the theme that the desktop of that X display
// names at each bell.
void Serve(const std::shared_ptr<BellLine>& line, const std::string& x_display) {
  {
    // The desktop names the sound theme on the X server, even a Wayland desktop for the programs
    // on its X server, and may name another while the game runs.
    XSettingsWatch desktop(x_display);
    const std::unique_ptr<Bell> bell =
        line->make_bell(line->application_name, line->application_id);
    while (line->AwaitBell(desktop)) {
      const std::string theme =
          StringSetting(desktop.Current(), kSoundThemeSetting).value_or(kDefaultSoundTheme);
      if (!bell->Play(theme)) line->RingFallback();
    }
  }
  line->MarkEnded();
}

}  // namespace

struct DesktopSound::Player {
  Player(Fallback fallback, BellMaker make_bell)
      : line(std::make_shared<BellLine>(&fallback_receiver, fallback, std::move(make_bell),
                                        QGuiApplication::applicationDisplayName().toStdString(),
                                        QGuiApplication::desktopFileName().toStdString())) {}

  // Lives on the event thread, so that the fallback rings there.
  QObject fallback_receiver;
  std::shared_ptr<BellLine> line;
  std::thread thread;
};

DesktopSound::DesktopSound(Fallback fallback, BellMaker make_bell)
    : player_(std::make_unique<Player>(
          fallback, make_bell ? std::move(make_bell) : BellMaker(&CanberraBell::Make))) {}

DesktopSound::~DesktopSound() {
  BellLine& line = *player_->line;
  if (!player_->thread.joinable()) return;
  bool ended = false;
  {
    std::unique_lock lock(line.mutex);
    line.closing = true;
    line.receiver = nullptr;
    line.Wake();
    ended = line.changed.wait_for(lock, kPatienceAtEnd, [&line] { return line.ended; });
  }
  if (ended) {
    player_->thread.join();
  } else {
    player_->thread.detach();
  }
}

void DesktopSound::Ring() {
  // The thread starts at the first bell: a game without a win opens no connection to the server.
  if (!player_->thread.joinable()) {
    player_->thread =
        std::thread(&Serve, player_->line, qEnvironmentVariable("DISPLAY").toStdString());
  }
  {
    const std::lock_guard lock(player_->line->mutex);
    player_->line->wanted = true;
  }
  player_->line->Wake();
}

}  // namespace vortane
