#include "ui/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/version.h"

namespace vortane {
namespace {

struct Answer {
  std::optional<int> exit_code;
  std::string out;
  std::string err;
};

Answer Answered(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> exit_code = AnswerCommandLine(arguments, out, err);
  return {exit_code, out.str(), err.str()};
}

TEST(CommandLine, WithoutArgumentsTheTableOpensAndNothingIsPrinted) {
  const Answer answer = Answered({});
  EXPECT_FALSE(answer.exit_code);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersionOnOneLine) {
  const Answer answer = Answered({"--version"});
  EXPECT_EQ(answer.exit_code, kExitAnswered);
  EXPECT_EQ(answer.out, std::string("vortane ") + kVersion + "\n");
  EXPECT_THAT(kVersion, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpNamesBothOptionsOnStandardOutput) {
  const Answer answer = Answered({"--help"});
  EXPECT_EQ(answer.exit_code, kExitAnswered);
  EXPECT_TRUE(answer.out.starts_with("Usage: vortane [--help | --version]\n")) << answer.out;
  EXPECT_NE(answer.out.find("  --version  "), std::string::npos) << answer.out;
  EXPECT_EQ(answer.err, "");
}

struct Refusal {
  const char* name;
  std::vector<std::string> arguments;
  std::string named;
};
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedCommandLine : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, IsOneLineOnStandardErrorThatNamesTheWordAndExitsWithTwo) {
  const Answer answer = Answered(GetParam().arguments);
  EXPECT_EQ(answer.exit_code, kExitUsage);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err,
            "vortane: unknown option '" + GetParam().named + "' (try vortane --help)\n");
}

const Refusal kRefusals[] = {
    {"AnOptionOfAnotherProgram", {"--fullscreen"}, "--fullscreen"},
    {"AShortOption", {"-v"}, "-v"},
    {"AnOptionOfTheToolkit", {"-platform", "offscreen"}, "-platform"},
    {"AWordThatIsNoOption", {"table"}, "table"},
    {"HelpAfterVersion", {"--version", "--help"}, "--help"},
    {"AWordAfterHelp", {"--help", "extra"}, "extra"},
    {"AnEmptyWord", {""}, ""},
};

INSTANTIATE_TEST_SUITE_P(Words, RefusedCommandLine, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace vortane
