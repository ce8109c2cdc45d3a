#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/paytable.h"
#include "core/version.h"

namespace vortane {
namespace {

const std::filesystem::path kSource = VORTANE_SOURCE_DIR;
const std::filesystem::path kBuild = VORTANE_BINARY_DIR;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines of a text from the first that starts with `from` up to the next that starts with
// `next`, both left out.
std::vector<std::string> Section(const std::string& text, const std::string& from,
                                 const std::string& next) {
  std::istringstream lines(text);
  std::vector<std::string> section;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(from)) {
      inside = true;
    } else if (inside && line.starts_with(next)) {
      break;
    } else if (inside) {
      section.push_back(line);
    }
  }
  return section;
}

// One hand as a document names it, to be held against its row of the paytable.
struct DocumentedHand {
  std::string banner_name;
  std::string table_name;
  std::string spoken_name;
  std::string multiplier;
};

void ExpectThePaytable(const std::vector<DocumentedHand>& hands) {
  ASSERT_EQ(hands.size(), kPaytable.size());
  for (int row = 0; row < kPaytableRows; ++row) {
    const PaytableRow& hand = RowFor(row);
    const DocumentedHand& told = hands[static_cast<std::size_t>(row)];
    SCOPED_TRACE(std::string(hand.spoken_name));
    EXPECT_EQ(told.banner_name, hand.banner_name);
    EXPECT_EQ(told.table_name, hand.table_name);
    EXPECT_EQ(told.spoken_name, hand.spoken_name);
    EXPECT_EQ(told.multiplier, std::to_string(hand.multiplier));
  }
}

// "How to play" holds a table of the hands, best first: the banner's name, the paytable's, the
// English one and the multiplier.
TEST(Readme, NamesEveryHandAsTheTableShowsItWithItsEnglishNameAndMultiplier) {
  const std::regex row(
      R"(^\| *([^ |][^|]*[^ |]) *\| *([^ |]+) *\| *([a-z ]+[a-z]) *\| *([0-9]+) *\|$)");
  std::vector<DocumentedHand> hands;
  for (const std::string& line :
       Section(ReadFile(kSource / "README.md"), "## How to play", "## ")) {
    std::smatch cells;
    if (std::regex_match(line, cells, row)) {
      hands.push_back({cells[1], cells[2], cells[3], cells[4]});
    }
  }
  ExpectThePaytable(hands);
}

// The manual page's HANDS: each hand a tagged paragraph, its banner name and its paytable name
// in brackets, then the English name and the multiplier.
TEST(ManualPage, NamesEveryHandAsTheTableShowsItWithItsEnglishNameAndMultiplier) {
  const std::vector<std::string> lines =
      Section(ReadFile(kSource / "packaging/vortane.6.in"), ".SH HANDS", ".SH ");
  const std::regex tag(R"re(^\.BR "([^"]+)" " \(([^)]+)\)"$)re");
  const std::regex told(R"(^([a-z ]+): ([0-9]+) times the bet$)");
  std::vector<DocumentedHand> hands;
  for (std::size_t line = 0; line + 2 < lines.size(); ++line) {
    std::smatch names;
    std::smatch pays;
    if (lines[line] == ".TP" && std::regex_match(lines[line + 1], names, tag) &&
        std::regex_match(lines[line + 2], pays, told)) {
      hands.push_back({names[1], names[2], pays[1], pays[2]});
    }
  }
  ExpectThePaytable(hands);
}

// README sends a reader of the clone to the page the build writes, which carries the version:
// the source of the page holds only the place where the build puts it.
TEST(ManualPage, ThePageReadmeNamesInTheCloneShowsTheVersion) {
  const std::string readme = ReadFile(kSource / "README.md");
  const std::regex read_in_the_clone(R"(`man -l build/([^`]+)`)");
  std::smatch page;
  ASSERT_TRUE(std::regex_search(readme, page, read_in_the_clone));
  const std::string built = ReadFile(kBuild / page[1].str());
  std::smatch title;
  ASSERT_TRUE(std::regex_search(built, title, std::regex(R"(\n\.TH VORTANE 6 [^\n]*)"))) << page[1];
  EXPECT_NE(title.str().find("\"Vortane " + std::string(kVersion) + "\""), std::string::npos)
      << title.str();
  EXPECT_EQ(built.find('@'), std::string::npos);
}

}  // namespace
}  // namespace vortane
