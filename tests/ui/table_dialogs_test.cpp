// The pages of the HELP menu over the real table, while the table's own timers tick in real time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <array>
#include <cstdint>
#include <string>

#include "tests/support/patience.h"
#include "tests/support/table/table_fixture.h"
#include "tests/support/table/table_pages.h"
#include "tests/support/table/while_open.h"

namespace vortane::testing {
namespace {

using Page = const MenuCommand*;

// How long a wait for the timers lasts before the test gives up.
constexpr int kPatienceMilliseconds = static_cast<int>(kPatience.count());

class PageOverTable : public TableTest, public ::testing::WithParamInterface<Page> {
 protected:
  PageOverTable() {
    window.show();
    EXPECT_TRUE(Activate());
  }

  // Two pair at bet 1, collected: two credits to count up, in three ticks of 100 ms.
  void StartACountUpOfTwo() {
    ScriptPicks({0, 13, 4, 17, 51});
    Click("DRAW");
    for (int slot = 0; slot < kTableSlots; ++slot) QTest::mousePress(&Card(slot), Qt::LeftButton);
    Click("DRAW");
    Click("DRAW");
  }
  bool Running(const char* timer) { return Find<QTimer>(timer).isActive(); }
};

TEST_P(PageOverTable, ACountUpStartedBeforeThePageOpensFinishesBehindIt) {
  StartACountUpOfTwo();
  ASSERT_TRUE(Running("Timer1"));
  ASSERT_EQ(session().CreditBalance, 49);
  // DRAW lost the focus when the count-up disabled it; the round's end must not give it back.
  QWidget* const table_focus = window.focusWidget();
  ASSERT_NE(table_focus, &Button("DRAW"));

  bool inspected = false;
  const QPointer<QDialog> page = WhileOpen(
      [&] { Find<QAction>(GetParam()->name).trigger(); },
      [&](QDialog& open) {
        inspected = true;
        // Nothing ticks the count-up here but its own timer, inside the page's modal loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Running("Timer1") && Running("tvv"); },
                                    kPatienceMilliseconds));
        // 49 and two, less the base bet of the round that is now set up.
        EXPECT_EQ(session().CreditBalance, 50);
        EXPECT_EQ(Label("credit").text(), "50");
        EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
        EXPECT_TRUE(Button("DRAW").isEnabled());
        EXPECT_TRUE(Button("betup").isEnabled());
        for (int slot = 0; slot < kTableSlots; ++slot) {
          EXPECT_TRUE(SameImage(Card(slot).pixmap(), pictures.TOPBIT())) << slot;
        }
        EXPECT_EQ(QApplication::activeModalWidget(), &open);
        EXPECT_EQ(QApplication::activeWindow(), &open);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), &open) << "the table took the focus";
        EXPECT_EQ(window.focusWidget(), table_focus);
      });
  EXPECT_TRUE(inspected);
  EXPECT_EQ(page, nullptr);
  // The next round is played as usual once the page has gone.
  ScriptPicks({0, 13, 4, 34, 51});
  Click("DRAW");
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseHolding);
}

// The page is in front: the keys go to it, and the cards behind it stay as they were.
TEST_P(PageOverTable, HoldKeysDoNothingWhileThePageIsOpen) {
  ScriptPicks({0, 13, 4, 34, 51});
  Click("DRAW");
  ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseHolding);
  WhileOpen([&] { Find<QAction>(GetParam()->name).trigger(); },
            [&](QDialog& open) {
              for (Qt::KeyboardModifiers row : {Qt::NoModifier, Qt::KeypadModifier}) {
                for (int key = Qt::Key_1; key <= Qt::Key_5; ++key) {
                  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), row);
                  QTest::keyClick(&open, static_cast<Qt::Key>(key), row);
                }
              }
              EXPECT_TRUE(open.isVisible());
              EXPECT_EQ(session().HoldFlag, (std::array<std::int16_t, kTableSlots>{}));
              for (int slot = 0; slot < kTableSlots; ++slot) EXPECT_FALSE(HoldShown(slot)) << slot;
            });
  // Once the page has gone and the table is active again, the same key holds its card.
  ASSERT_TRUE(Activate());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
  EXPECT_EQ(session().HoldFlag[0], 1);
}

// While a screen reader listens, Qt hands each key on only once the screen reader has heard it,
// to the object that had the keyboard when it was pressed: the item's letter, pressed in the HELP
// menu just as a click there opened the page, reaches the menu once the page is open. It opens
// no second page over the first, which would leave the first one's close box dead until the
// second is closed.
TEST_P(PageOverTable, AnItemsLetterHandedOnLateToItsMenuOpensNoSecondPage) {
  QAction& item = Find<QAction>(GetParam()->name);
  const Qt::Key letter = QKeySequence::mnemonic(QString(GetParam()->caption))[0].key();
  QMenu* menu = nullptr;
  for (QObject* holder : item.associatedObjects()) {
    if (auto* as_menu = qobject_cast<QMenu*>(holder)) menu = as_menu;
  }
  ASSERT_NE(menu, nullptr);
  const QDialog* second = nullptr;
  const QPointer<QDialog> first =
      WhileOpen([&] { item.trigger(); },
                [&](QDialog& open) {
                  WhileOpen(
                      [&] {
                        QKeyEvent late(QEvent::KeyPress, letter, Qt::NoModifier,
                                       QString(QChar(letter)).toLower());
                        QCoreApplication::sendEvent(menu, &late);
                      },
                      [&](QDialog& over) { second = &over; });
                  EXPECT_EQ(QApplication::activeModalWidget(), &open);
                });
  EXPECT_EQ(second, nullptr) << "a second page opened over the first";
  EXPECT_EQ(first, nullptr);
}

// A listener's text lent to a page is asked for as that page opens, and for no other page:
// each time afresh, so that the page shows the game as it stands then.
TEST_P(PageOverTable, AsksForTheTextLentToItAsItOpensAndForNoOtherPage) {
  int asked = 0;
  window.LendToPage(GetParam()->name, [&] {
    ++asked;
    return std::string("lent");
  });
  for (const Page page : kPageItems) {
    WhileOpen([&] { Find<QAction>(page->name).trigger(); }, [](QDialog& open) { open.reject(); });
  }
  EXPECT_EQ(asked, 1);
  WhileOpen([&] { Find<QAction>(GetParam()->name).trigger(); },
            [](QDialog& open) { open.reject(); });
  EXPECT_EQ(asked, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageOverTable, ::testing::ValuesIn(kPageItems),
                         [](const ::testing::TestParamInfo<Page>& param_info) {
                           return std::string(param_info.param->name);
                         });

}  // namespace
}  // namespace vortane::testing
