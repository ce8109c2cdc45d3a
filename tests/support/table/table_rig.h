#pragma once

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdint>
#include <stdexcept>

#include "tests/support/game/memory_settings_store.h"
#include "tests/support/game/scripted_random.h"
#include "tests/support/game/shared_best_play.h"
#include "ui/played_table.h"

namespace vortane::testing {

// The table's controls by name, for any fixture that holds a table.
class TableControls {
 public:
  virtual ~TableControls() = default;

  // A test that asks for a control the table lacks fails loudly.
  template <typename Control>
  Control& Find(const QString& name) {
    auto* control = Table().findChild<Control*>(name);
    if (control == nullptr) throw std::runtime_error("no control " + name.toStdString());
    return *control;
  }
  QLabel& Label(const QString& name) { return Find<QLabel>(name); }
  QPushButton& Button(const QString& name) { return Find<QPushButton>(name); }
  QLabel& Card(int slot) { return Label(QStringLiteral("pcard(%1)").arg(slot)); }
  QLabel& Marker(int slot) { return Label(QStringLiteral("HOLD(%1)").arg(slot)); }
  // A shown marker stands on yellow, a hidden one on the green of the cloth.
  bool HoldShown(int slot) {
    return Marker(slot).palette().color(QPalette::Window) == QColor(255, 255, 0);
  }
  bool Running(const QString& timer) { return Find<QTimer>(timer).isActive(); }

  void Click(const QString& button) { QTest::mouseClick(&Button(button), Qt::LeftButton); }
  // Gives the table the keyboard as a window manager would, and waits until it has it: the
  // window system answers a request to activate a window later, never at once.
  bool Activate() {
    Table().activateWindow();
    return QTest::qWaitForWindowActive(&Table());
  }
  // One tick of a timer, as if its interval had passed.
  void Tick(const QString& timer) { QMetaObject::invokeMethod(&Find<QTimer>(timer), "timeout"); }

 protected:
  virtual QWidget& Table() = 0;
};

// How far a table rig goes in its start: the game attached to the window, or also loaded as the
// program loads it.
enum class TableStart : std::uint8_t { Attached, Loaded };

// The game on the real table window, put together as the program puts it: built, given its
// game and, unless told otherwise, loaded; not yet shown. Random and TimeOfDay are the generator
// and the clock behind the deals, Store keeps the options.
template <typename Random = ScriptedRandom, typename TimeOfDay = FixedClock,
          typename Store = MemorySettingsStore>
struct TableRig : TableControls {
  explicit TableRig(TableStart start = TableStart::Loaded) {
    if (start == TableStart::Loaded) window.Load();
  }

  const GameSession& session() const { return game.session(); }

  Random random;
  TimeOfDay clock;
  Store store;
  PlayedTable played{random, clock, store, SharedBestPlay()};
  TableWindow& window = played.window;
  Game& game = played.game;

 protected:
  QWidget& Table() override { return window; }
};

}  // namespace vortane::testing
