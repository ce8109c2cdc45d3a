#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QString>
#include <string>

#include "tests/support/table/table_fixture.h"
#include "ui/fonts.h"
#include "ui/layout.h"

namespace vortane::testing {
namespace {

// The table on screen and active, a pair of aces dealt, the player's keys going where the focus
// is.
class NotedTable : public TableTest {
 protected:
  NotedTable() {
    window.show();
    EXPECT_TRUE(Activate());
    ScriptPicks({0, 13, 4, 34, 51});
    Click("DRAW");
  }

  void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, key);
  }
  // The notes on the table once every note that went is gone.
  QList<QLabel*> Notes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChildren<QLabel*>("note");
  }
  QLabel& Note() {
    const QList<QLabel*> notes = Notes();
    if (notes.size() != 1) throw std::runtime_error(std::to_string(notes.size()) + " notes");
    return *notes.front();
  }
};

TEST_F(NotedTable, ShowsTheAdviceOverThePaytableInTheTablesFontAndTheSameWords) {
  Press(Qt::Key_A);
  QLabel& note = Note();
  EXPECT_TRUE(note.isVisible());
  EXPECT_EQ(note.text().toStdString(), played.advisor.Advice(session()));
  const QRect place = layout::PxRect(layout::kNote);
  EXPECT_EQ(note.pos(), place.topLeft());
  EXPECT_EQ(note.width(), place.width());
  EXPECT_GE(note.height(), place.height());
  // Tall enough for every line of its words.
  EXPECT_GE(note.height(), note.heightForWidth(note.width()));
  EXPECT_EQ(note.font().family(), SystemFont().family());
  EXPECT_EQ(note.font().pixelSize(), kSystemFontPixels);
  // In front of the paytable, which a click still reaches, and clear of every button.
  EXPECT_NE(window.centralWidget()->childAt(layout::PxPoint(layout::OzzuPlace(0))), nullptr);
  EXPECT_NE(window.centralWidget()->childAt(layout::PxPoint(layout::OzzuPlace(0))), &note);
  for (const char* button : {"betup", "BETDOWN", "DRAW"}) {
    EXPECT_FALSE(note.geometry().intersects(Button(button).geometry())) << button;
  }
}

TEST_F(NotedTable, ShowsTheSessionSoFarOnT) {
  Press(Qt::Key_T);
  EXPECT_EQ(Note().text(), "no round played yet");
}

// The key that dismisses the note does what it does as ever; A again brings one note, not two.
TEST_F(NotedTable, GoesAtTheNextKeyWhichStillActs) {
  Press(Qt::Key_A);
  const QString advice = Note().text();
  Press(Qt::Key_A);
  EXPECT_EQ(Note().text(), advice);
  Press(Qt::Key_1);
  EXPECT_TRUE(Notes().isEmpty());
  EXPECT_EQ(session().HoldFlag[0], 1);
}

// A click anywhere dismisses the note, and a click on a control under it or beside it works.
TEST_F(NotedTable, GoesAtTheNextClickWhichStillActs) {
  Press(Qt::Key_A);
  ASSERT_EQ(Notes().size(), 1);
  QTest::mouseClick(&Card(2), Qt::LeftButton);
  EXPECT_TRUE(Notes().isEmpty());
  EXPECT_EQ(session().HoldFlag[2], 1);
  Press(Qt::Key_A);
  ASSERT_EQ(Notes().size(), 1);
  ScriptPicks({17, 30, 7, 8});
  Click("DRAW");
  EXPECT_TRUE(Notes().isEmpty());
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseCollecting);
}

}  // namespace
}  // namespace vortane::testing
