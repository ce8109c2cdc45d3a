#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::testing {
namespace {

// The middle of each page's OK button on its client area.
constexpr Point kVersionOk{109, 87};
constexpr Point kHelpOk{453, 27};
// Bare cloth, below the paytable and left of the banner, where a click hits no control.
constexpr Point kBareCloth{20, 200};

struct Page {
  std::string_view title;
  unsigned long letter;
  Point ok;
};

enum class Closing : std::uint8_t { ByOk, ByCloseBox };

struct PageCase {
  const char* name;
  Page page;
  Closing closing;
};

const Page kVersionPage{kVersionTitle, XK_v, kVersionOk};
const Page kHelpPage{kHelpTitle, XK_p, kHelpOk};

const PageCase kPageCases[] = {
    {"VersionByOk", kVersionPage, Closing::ByOk},
    {"VersionByCloseBox", kVersionPage, Closing::ByCloseBox},
    {"HelpByOk", kHelpPage, Closing::ByOk},
    {"HelpByCloseBox", kHelpPage, Closing::ByCloseBox},
};

void PrintTo(const PageCase& page_case, std::ostream* out) { *out << page_case.name; }

// A click on the table while a page of it is open, then the page closed: the table, which has
// the keyboard again, answers its menus' keys at once, without a click more.
class PageFocus : public ::testing::TestWithParam<std::tuple<WindowManager, PageCase>> {
 protected:
  PageFocus() : desktop(std::get<WindowManager>(GetParam())) {}

  void SetUp() override {
    ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
    ASSERT_TRUE(desktop.KeyboardToTable());
  }

  XSession& session() { return desktop.session; }
  const PageCase& Case() const { return std::get<PageCase>(GetParam()); }

  void Close(XWindowId page) {
    switch (Case().closing) {
      case Closing::ByOk:
        ASSERT_TRUE(session().ClickOn(page, [&] {
          const Rect client = session().ClientRect(page);
          return Point{client.x + Case().page.ok.x, client.y + Case().page.ok.y};
        }));
        return;
      case Closing::ByCloseBox:
        // No click on the page first: under KWin X's focus stays on the table all along.
        session().AskToClose(page);
        return;
    }
  }

  TableOnDesktop desktop;
};

TEST_P(PageFocus, TheTableAnswersAltGAfterAPageClickedPastCloses) {
  const std::optional<XWindowId> page = desktop.OpenPage(Case().page.title, Case().page.letter);
  ASSERT_TRUE(page.has_value());
  // A click on the cloth behind the page: some window managers give the table X's focus for it,
  // though the program keeps the page in front.
  session().Click(desktop.OnFelt(kBareCloth));
  ASSERT_TRUE(session().WindowManagerCaughtUp());
  Close(*page);
  ASSERT_TRUE(session().WaitUntil([&] { return !session().FindWindow(Case().page.title); }));
  ASSERT_TRUE(session().WaitUntil([&] {
    return session().ActiveWindow() == desktop.table && session().KeyboardFocus() == desktop.table;
  })) << "the table has not the keyboard again";
  EXPECT_TRUE(desktop.ChooseFromMenu(XK_g, {XK_Escape})) << "Alt+G opened no menu";
}

INSTANTIATE_TEST_SUITE_P(OnXvfb, PageFocus,
                         ::testing::Combine(::testing::Values(WindowManager::KWin,
                                                              WindowManager::Openbox,
                                                              WindowManager::Mutter),
                                            ::testing::ValuesIn(kPageCases)),
                         [](const auto& param_info) {
                           return NameOf(std::get<WindowManager>(param_info.param)) +
                                  std::get<PageCase>(param_info.param).name;
                         });

}  // namespace
}  // namespace vortane::testing
