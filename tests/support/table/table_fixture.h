#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QtTest/QTest>
#include <stdexcept>
#include <vector>

#include "core/game.h"
#include "core/settings_store.h"
#include "tests/support/game/scripted_random.h"
#include "ui/picture_store.h"
#include "ui/table_window.h"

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

  void Click(const QString& button) { QTest::mouseClick(&Button(button), Qt::LeftButton); }
  // One tick of a timer, as if its interval had passed.
  void Tick(const QString& timer) { QMetaObject::invokeMethod(&Find<QTimer>(timer), "timeout"); }

 protected:
  virtual QWidget& Table() = 0;
};

// The table as the program starts it: built, given its game, loaded; not yet shown. Deals come
// from a script.
class TableTest : public ::testing::Test, public TableControls {
 protected:
  TableTest() {
    window.Attach(game);
    window.Load();
  }

  QWidget& Table() override { return window; }

  void ScriptPicks(const std::vector<CardCode>& codes) { random.Add(codes); }

  const GameSession& session() const { return game.session(); }

  MemorySettingsStore store;
  ScriptedRandom random;
  FixedClock clock;
  TableWindow window;
  Game game{window, random, clock, store};
  // A store of our own, to compare what the table shows with the pictures themselves.
  PictureStore pictures;
};

inline QColor BackOf(const QWidget& widget) { return widget.palette().color(QPalette::Window); }
inline QColor TextOf(const QWidget& widget) { return widget.palette().color(QPalette::WindowText); }

inline bool SameImage(const QPixmap& shown, const QPixmap& picture) {
  return !shown.isNull() && shown.toImage().convertToFormat(QImage::Format_RGB32) ==
                                picture.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace vortane::testing
