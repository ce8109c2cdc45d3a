// Keyboard and closing of every page of the menus: they share one OK button and one way of
// closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <array>
#include <stdexcept>
#include <string>
#include <variant>

#include "tests/support/table/focus_look.h"
#include "tests/support/table/table_pages.h"
#include "tests/support/table/while_open.h"
#include "ui/table_menus.h"

namespace vortane {
namespace {

using testing::WhileOpen;

using testing::kPageItems;
using Page = const MenuCommand*;

// Opens each menu page in turn over a bare table widget and checks its focus, window frame,
// closing and placement. The tests are parameterised by menu command: Open runs that command's
// opener and hands the live dialog to a lambda, where the checks are made. Ways of closing and of
// staying open are kept in two tables, and the tests that loop over them open a new page for each
// entry.
QIcon BlueIcon() {
  QPixmap icon(32, 32);
  icon.fill(Qt::blue);
  return QIcon(icon);
}

// Throws when the page has no such button, so callers can use the reference without a null check.
QPushButton& Command1(QDialog& page) {
  auto* command1 = page.findChild<QPushButton*>("Command1");
  if (command1 == nullptr) throw std::logic_error("the page has no OK button");
  return *command1;
}

struct CloseWay {
  const char* name;
  void (*close)(QDialog& page);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr std::array<CloseWay, 5> kCloseWays{{
    {"a click on OK", [](QDialog& page) { QTest::mouseClick(&Command1(page), Qt::LeftButton); }},
    {"Return on OK", [](QDialog& page) { QTest::keyClick(&Command1(page), Qt::Key_Return); }},
    {"keypad Enter on OK",
     [](QDialog& page) { QTest::keyClick(&Command1(page), Qt::Key_Enter, Qt::KeypadModifier); }},
    {"Space on OK", [](QDialog& page) { QTest::keyClick(&Command1(page), Qt::Key_Space); }},
    // The close box and the system menu's close command both ask the window to close.
    {"the close box", [](QDialog& page) { page.close(); }},
}};

struct StayWay {
  const char* name;
  void (*press)(QDialog& page);
};

constexpr std::array<StayWay, 3> kStayWays{{
    {"Escape on OK", [](QDialog& page) { QTest::keyClick(&Command1(page), Qt::Key_Escape); }},
    {"Escape on the page", [](QDialog& page) { QTest::keyClick(&page, Qt::Key_Escape); }},
    // With the focus off OK, Enter finds no default button to press.
    {"Return away from OK",
     [](QDialog& page) {
       page.setFocus();
       QTest::keyClick(&page, Qt::Key_Return);
     }},
}};

// One instance serves one test on one page; GetParam() is the menu command under test.
class OkDialogTest : public ::testing::TestWithParam<Page> {
 protected:
  OkDialogTest() { table_.show(); }

  // The returned QPointer turns null once the dialog is destroyed, so a caller can tell a
  // destroyed page from one merely hidden.
  QPointer<QDialog> Open(const std::function<void(QDialog&)>& inspect) {
    return WhileOpen(
        [this] {
          // std::get throws std::bad_variant_access for a command that holds anything but a
          // PageOpener, so kPageItems may list only commands that open a page.
          std::get<PageOpener>(GetParam()->choice)(PageOpening{table_, icon_, {}});
        },
        inspect);
  }

  QWidget table_;
  QIcon icon_ = BlueIcon();
};

TEST_P(OkDialogTest, OpensWithTheFocusOnOkWhichIsNoDefaultButton) {
  Open([](QDialog& page) {
    QPushButton& command1 = Command1(page);
    // Qt reports no focus widget until the window is active, so the focus checks must wait. A
    // failed ASSERT leaves only this lambda, not the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    EXPECT_EQ(QApplication::focusWidget(), &command1);
    EXPECT_TRUE(page.isModal());
    EXPECT_EQ(page.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(command1.isDefault());
    EXPECT_FALSE(command1.autoDefault());
  });
}

TEST_P(OkDialogTest, ShowsTheFocusFrameOnOkFromTheMomentItOpens) {
  Open([](QDialog& page) {
    QPushButton& command1 = Command1(page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    ASSERT_TRUE(command1.hasFocus());
    // The focused picture must be taken before clearFocus(), as the frame is found by comparing
    // the two.
    const QImage focused = testing::Look(command1);
    command1.clearFocus();
    EXPECT_TRUE(testing::FocusFrameAllRound(focused, testing::Look(command1)));
  });
}

TEST_P(OkDialogTest, HasAResizableFrameWithCaptionSystemMenuAndCloseBox) {
  Open([](QDialog& page) {
    const Qt::WindowFlags flags = page.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // A fixed size would make the minimum and maximum equal.
    EXPECT_NE(page.minimumSize(), page.maximumSize()) << "the frame cannot be resized";
  });
}

TEST_P(OkDialogTest, ClosesAndIsDestroyedByOkEnterSpaceOrTheCloseBox) {
  for (const CloseWay& way : kCloseWays) {
    SCOPED_TRACE(way.name);
    bool closed = false;
    const QPointer<QDialog> seen = Open([&](QDialog& page) {
      way.close(page);
      // Read inside the lambda, while the page still exists; its destruction is checked only after
      // Open returns.
      closed = !page.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(seen, nullptr) << "the page outlived its closing";
  }
}

TEST_P(OkDialogTest, StaysOpenOnEscapeAndOnEnterAwayFromOk) {
  for (const StayWay& way : kStayWays) {
    SCOPED_TRACE(way.name);
    Open([&](QDialog& page) {
      way.press(page);
      EXPECT_TRUE(page.isVisible());
    });
  }
}

TEST_P(OkDialogTest, ForgetsWhereTheUserMovedItAndHowTheyResizedIt) {
  QRect first;
  Open([&](QDialog& page) {
    first = page.frameGeometry();
    // A frame at (100, 100) would go to (137, 77), so a remembered position or size would show in
    // the second opening.
    page.move(first.topLeft() + QPoint(37, -23));
    page.resize(page.size() + QSize(60, 40));
  });
  Open([&](QDialog& page) { EXPECT_EQ(page.frameGeometry(), first); });
}

// Each page's name becomes part of its test's name, so GoogleTest needs the names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryPage, OkDialogTest, ::testing::ValuesIn(kPageItems),
                         [](const ::testing::TestParamInfo<Page>& param_info) {
                           return std::string(param_info.param->name);
                         });

}  // namespace
}  // namespace vortane
