#pragma once

#include <gtest/gtest.h>

#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "tests/support/table/table_rig.h"
#include "ui/picture_store.h"

namespace vortane::testing {

// The table as the program starts it: built, given its game, loaded; not yet shown. Deals come
// from a script.
class TableTest : public ::testing::Test, public TableRig<> {
 protected:
  void ScriptPicks(const std::vector<CardCode>& codes) { random.Add(codes); }
  // Rounds at the highest bet, dealt and drawn without a hand, until the table locks.
  void LoseEveryCredit() {
    for (int round = 0; round < 10 && Button("DRAW").isEnabled(); ++round) {
      for (int raise = 1; raise < 10; ++raise) Click("betup");
      ScriptPicks({0, 14, 29, 45, 9, 2, 17, 32, 47, 24});
      for (int press = 0; press < 3; ++press) Click("DRAW");
    }
    ASSERT_EQ(session().CreditBalance, 0);
  }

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
