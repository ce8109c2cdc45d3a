#include "desktop/desktop_sound.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/canberra_bell.h"
#include "desktop/xsettings_watch.h"

namespace vortane {
namespace {

using SoundClock = std::chrono::steady_clock;

// A bell already on its way takes a few milliseconds; a server that has stopped answering may
// hold it for half a minute, and the program does not wait that long to end.
constexpr std::chrono::milliseconds kPatienceAtEnd{250};
// A bell that has not started within this time of its tick is not that tick's beep: the X bell
// rings for it instead.
constexpr std::chrono::milliseconds kPlayedWithin{50};
// Each bell is ended this long after its tick (or after it began, when it began late), whatever
// the theme's bell lasts: the next tick comes 100 ms after it, so every credit is heard as a beep
// of its own, not as one long ring.
constexpr std::chrono::milliseconds kBellLasts{60};
// A thread whose call has not come back from the library in this time is left to it, and a new
// one plays the bells from then on.
constexpr std::chrono::milliseconds kStuckAfter{300};
// The threads of one sound, those left behind on calls that never came back included: with this
// many, no new one is started, and the X bell rings until one of them is done.
constexpr int kMostSoundThreads = 4;

// Where desktops name the player's sound theme for every program, as GTK reads it.
constexpr char kSoundThemeSetting[] = "Net/SoundThemeName";
// The theme every desktop falls back on, and libcanberra's own choice when told of none.
constexpr char kDefaultSoundTheme[] = "freedesktop";

// A bell as the table asked for it: its number in the game, and its tick.
struct AskedBell {
  std::uint64_t number = 0;
  SoundClock::time_point tick;
};

// What the sound and all its threads share, those left behind included: which bells were played
// in time, and how many threads there are.
struct BellLedger {
  // A bell played in its time, unless its time was already judged over.
  void Played(const AskedBell& bell) {
    const std::lock_guard lock(mutex);
    if (bell.number > judged && SoundClock::now() <= bell.tick + kPlayedWithin) {
      played.push_back(bell.number);
    }
  }
  // Whether the bell was played in time; from now on it counts as played only if it was.
  bool JudgePlayed(std::uint64_t number) {
    const std::lock_guard lock(mutex);
    judged = std::max(judged, number);
    const auto found = std::find(played.begin(), played.end(), number);
    if (found == played.end()) return false;
    played.erase(found);
    return true;
  }

  std::mutex mutex;
  std::uint64_t judged = 0;
  std::vector<std::uint64_t> played;
  int threads = 0;
};

// What the table and one sound thread share. The thread may outlive the table, or be left behind
// by it on a call that never comes back, so it keeps its own share of this.
struct BellLine {
  struct Names {
    std::string application_name;
    std::string application_id;
    std::string x_display;
  };
  enum class Heard : std::uint8_t { Bell, TimeUp, Closing };

  BellLine(std::shared_ptr<BellLedger> shared_ledger, BellMaker bell_maker, Names line_names)
      : ledger(std::move(shared_ledger)),
        make_bell(std::move(bell_maker)),
        names(std::move(line_names)),
        wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  BellLine(const BellLine&) = delete;
  BellLine& operator=(const BellLine&) = delete;
  ~BellLine() {
    if (wake >= 0) close(wake);
  }

  // Waits for the next bell, which it gives in `bell`, or until the moment, if any, meanwhile
  // taking in all the desktop's X server says, so that nothing piles up on the server however
  // often its settings change between bells.
  Heard AwaitBell(XSettingsWatch& desktop, std::optional<SoundClock::time_point> until,
                  AskedBell& bell) {
    for (;;) {
      {
        const std::lock_guard lock(mutex);
        if (closing) return Heard::Closing;
        if (wanted) {
          bell = *std::exchange(wanted, std::nullopt);
          return Heard::Bell;
        }
      }
      int timeout = -1;
      if (until) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - SoundClock::now());
        if (left.count() <= 0) return Heard::TimeUp;
        timeout = static_cast<int>(left.count());
      }
      std::array<pollfd, 2> heard{{{wake, POLLIN, 0}, {desktop.FileDescriptor(), POLLIN, 0}}};
      if (poll(heard.data(), heard[1].fd >= 0 ? 2 : 1, timeout) < 0) continue;
      std::uint64_t rung = 0;
      if (heard[0].revents != 0) (void)!read(wake, &rung, sizeof rung);
      if (heard[1].fd >= 0 && heard[1].revents != 0) desktop.HearOfChanges();
    }
  }

  // Makes a call into the bell, which may wait for the server, and tells the table meanwhile
  // since when it waits.
  template <typename Function>
  auto Call(const Function& call) {
    SetBusySince(SoundClock::now());
    const struct Back {
      BellLine& line;
      ~Back() { line.SetBusySince(std::nullopt); }
    } back{*this};
    return call();
  }
  void SetBusySince(std::optional<SoundClock::time_point> since) {
    const std::lock_guard lock(mutex);
    busy_since = since;
  }
  bool Stuck(SoundClock::time_point now) {
    const std::lock_guard lock(mutex);
    return busy_since && now - *busy_since > kStuckAfter;
  }

  // A bell asked for while the one before it still waits for the server takes its place: a
  // server that comes back after a pause plays one bell, not a burst of all that were missed.
  void Ask(const AskedBell& bell) {
    {
      const std::lock_guard lock(mutex);
      wanted = bell;
    }
    Wake();
  }
  void Wake() const {
    const std::uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
  }
  void Close() {
    {
      const std::lock_guard lock(mutex);
      closing = true;
    }
    Wake();
  }
  void MarkEnded() {
    {
      const std::lock_guard lock(mutex);
      ended = true;
      changed.notify_all();
    }
    const std::lock_guard lock(ledger->mutex);
    --ledger->threads;
  }

  const std::shared_ptr<BellLedger> ledger;
  const BellMaker make_bell;
  const Names names;
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<AskedBell> wanted;
  // Since when the thread waits for the library, while it does.
  std::optional<SoundClock::time_point> busy_since;
  bool closing = false;
  bool ended = false;
  // Tells the thread of a bell or of the end while it waits on the X server too.
  const int wake;
};

void PlayBell(BellLine& line, Bell& bell, XSettingsWatch& desktop, const AskedBell& asked) {
  const std::string theme =
      StringSetting(desktop.Current(), kSoundThemeSetting).value_or(kDefaultSoundTheme);
  if (line.Call([&] { return bell.Play(theme); })) line.ledger->Played(asked);
}

// Plays the bells on the sound's own thread, in the theme that the desktop of that X display
// names at each bell, and ends each one before the next tick.
void Serve(const std::shared_ptr<BellLine>& line) {
  {
    // The desktop names the sound theme on the X server, even a Wayland desktop for the programs
    // on its X server, and may name another while the game runs.
    XSettingsWatch desktop(line->names.x_display);
    const std::unique_ptr<Bell> bell =
        line->make_bell(line->names.application_name, line->names.application_id);
    std::optional<SoundClock::time_point> sounding_until;
    for (;;) {
      AskedBell asked;
      const BellLine::Heard heard = line->AwaitBell(desktop, sounding_until, asked);
      if (heard == BellLine::Heard::Closing) break;
      // The bell before ends at its time, or at the latest when the next one begins.
      if (sounding_until) line->Call([&] { bell->End(); });
      sounding_until.reset();
      if (heard == BellLine::Heard::TimeUp) continue;
      // A bell that starts late, after a wait for the X server, still lasts its time, or until
      // the next one: cut at its tick's time, it would be a click.
      const SoundClock::time_point begins = std::max(asked.tick, SoundClock::now());
      PlayBell(*line, *bell, desktop, asked);
      sounding_until = begins + kBellLasts;
    }
  }
  line->MarkEnded();
}

}  // namespace

struct DesktopSound::Player {
  Player(Fallback fallback_bell, BellMaker bell_maker)
      : fallback(fallback_bell), make_bell(std::move(bell_maker)) {}

  // Starts a thread that plays the bells from now on, unless there are as many as may be.
  void StartThread() {
    {
      const std::lock_guard lock(ledger->mutex);
      if (ledger->threads == kMostSoundThreads) return;
      ++ledger->threads;
    }
    LeaveThreadBehind();
    line = std::make_shared<BellLine>(
        ledger, make_bell,
        BellLine::Names{QGuiApplication::applicationDisplayName().toStdString(),
                        QGuiApplication::desktopFileName().toStdString(),
                        qEnvironmentVariable("DISPLAY").toStdString()});
    thread = std::thread(&Serve, line);
  }
  // The thread ends by itself once its call comes back, and plays nothing more.
  void LeaveThreadBehind() {
    if (!thread.joinable()) return;
    line->Close();
    thread.detach();
  }

  const Fallback fallback;
  const BellMaker make_bell;
  // Lives on the event thread, so that each bell's time runs out there, and the fallback rings
  // there.
  QObject deadlines;
  const std::shared_ptr<BellLedger> ledger = std::make_shared<BellLedger>();
  std::shared_ptr<BellLine> line;
  std::thread thread;
  std::uint64_t bells_asked = 0;
};

DesktopSound::DesktopSound(Fallback fallback, BellMaker make_bell)
    : player_(std::make_unique<Player>(
          fallback, make_bell ? std::move(make_bell) : BellMaker(&CanberraBell::Make))) {}

DesktopSound::~DesktopSound() {
  if (!player_->thread.joinable()) return;
  BellLine& line = *player_->line;
  line.Close();
  bool ended = false;
  {
    std::unique_lock lock(line.mutex);
    ended = line.changed.wait_for(lock, kPatienceAtEnd, [&line] { return line.ended; });
  }
  if (ended) {
    player_->thread.join();
  } else {
    player_->thread.detach();
  }
}

void DesktopSound::Ring() {
  Player& player = *player_;
  const AskedBell bell{++player.bells_asked, SoundClock::now()};
  // The first thread starts at the first bell: a game without a win opens no connection to the
  // server.
  if (!player.thread.joinable() || player.line->Stuck(bell.tick)) player.StartThread();
  player.line->Ask(bell);
  QTimer::singleShot(kPlayedWithin, &player.deadlines, [&player, number = bell.number] {
    if (!player.ledger->JudgePlayed(number)) player.fallback();
  });
}

}  // namespace vortane
