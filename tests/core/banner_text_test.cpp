#include "core/banner_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/session.h"

namespace vortane {
namespace {

struct SpokenCase {
  std::string banner;
  const char* spoken;
};

TEST(SpokenBanner, SaysEachBannerOfTheGameInEnglish) {
  const std::array<SpokenCase, 8> cases = {{
      {"ワンペア", "one pair"},
      {"ストレート", "straight"},
      {"ストレートフラシュ", "straight flush"},
      {"ツーペア    win = 2", "two pair, win 2"},
      {"ストレート    win = 250", "straight, win 250"},
      {"フルハウス    win = 210", "full house, win 210"},
      {"ロイヤルストレートフラシュ    win = 50000", "royal flush, win 50000"},
      {"スリーカーズ    win = 0", "three of a kind, win 0"},
  }};
  for (const SpokenCase& c : cases) {
    SCOPED_TRACE(c.banner);
    EXPECT_EQ(SpokenBanner(c.banner), c.spoken);
  }
}

TEST(SpokenBanner, SaysTheWinOfEveryRowAsTheEvaluatorShowsIt) {
  for (int row = 0; row < kPaytableRows; ++row) {
    SCOPED_TRACE(row);
    const std::string spoken(kSpokenHandNames[static_cast<std::size_t>(row)]);
    EXPECT_EQ(SpokenBanner(WinBannerText(kHandNames[static_cast<std::size_t>(row)], 35)),
              spoken + ", win 35");
  }
}

TEST(SpokenBanner, SaysNothingForABlankBannerOrATextThatIsNoBanner) {
  for (const std::string banner : {"", "ツーペア    win = ", "ツーペア    win = 2x",
                                   "ツーペア win = 2", "ツーペアX", "two pair", "    win = 20"}) {
    SCOPED_TRACE(banner);
    EXPECT_EQ(SpokenBanner(banner), "");
  }
}

TEST(WinBannerText, PutsFourBlanksBeforeTheEqualsSign) {
  EXPECT_EQ(WinBannerText("ツーペア", 20), "ツーペア    win = 20");
}

}  // namespace
}  // namespace vortane
