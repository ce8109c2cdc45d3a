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
