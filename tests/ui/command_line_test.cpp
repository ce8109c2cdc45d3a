/*
 * Checks what AnswerCommandLine returns and what it writes to the two streams it is given.
 * Answered runs it over string streams and packs the exit code and both texts into an Answer,
 * which most tests compare whole. The test of a failed write passes its own stream instead, and
 * the refused command lines are a list of cases run through one parameterised test.
 */
#include "ui/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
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
  // This asks only whether a code is present, so an exit code of 0 would fail here too.
  EXPECT_FALSE(answer.exit_code);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersionOnOneLine) {
  const Answer answer = Answered({"--version"});
  EXPECT_EQ(answer.exit_code, kExitAnswered);
  EXPECT_EQ(answer.out, std::string("vortane ") + kVersion + "\n");
  // The pattern must match the whole text, so a version such as 1.2.3-beta fails.
  EXPECT_THAT(kVersion, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpNamesBothOptionsOnStandardOutput) {
  const Answer answer = Answered({"--help"});
  EXPECT_EQ(answer.exit_code, kExitAnswered);
  EXPECT_TRUE(answer.out.starts_with("Usage: vortane [--help | --version]\n")) << answer.out;
  // The two spaces on each side tell the option's own entry from its mention in the usage line.
  EXPECT_NE(answer.out.find("  --version  "), std::string::npos) << answer.out;
  EXPECT_EQ(answer.err, "");
}

// A standard output that takes nothing, as a full disk does.
class RefusingBuffer : public std::streambuf {
 protected:
  // The buffer has no room of its own, so each character written comes here, and eof puts the
  // stream into its failed state.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLine, AnAnswerThatCannotBeWrittenIsSaidOnStandardErrorAndFails) {
  for (const char* option : {"--version", "--help"}) {
    SCOPED_TRACE(option);
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(AnswerCommandLine({option}, out, err), kExitUnwritten);
    EXPECT_EQ(err.str(), std::string("vortane: cannot write the answer to ") + option +
                             " to standard output\n");
  }
}

struct Refusal {
  const char* name;
  std::vector<std::string> arguments;
  std::string said;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Refusal's namespace.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

std::string Unknown(const std::string& word) {
  return "vortane: unknown option '" + word + "' (try vortane --help)\n";
}
// Must stay above kRefusals, which copies it during start-up in order of definition.
const std::string kOneAtATime = "vortane: give one option at a time: --help or --version\n";

class RefusedCommandLine : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, IsOneLineOnStandardErrorThatSaysWhyAndExitsWithTwo) {
  const Answer answer = Answered(GetParam().arguments);
  EXPECT_EQ(answer.exit_code, kExitUsage);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, GetParam().said);
}

// An unknown word is named ahead of any known option, wherever it stands, and only the first one
// is named.
const Refusal kRefusals[] = {
    {"AnOptionOfAnotherProgram", {"--fullscreen"}, Unknown("--fullscreen")},
    {"AShortOption", {"-v"}, Unknown("-v")},
    {"AnOptionOfTheToolkit", {"-platform", "offscreen"}, Unknown("-platform")},
    {"AWordThatIsNoOption", {"table"}, Unknown("table")},
    {"AWordAfterHelp", {"--help", "extra"}, Unknown("extra")},
    {"AWordBeforeVersion", {"extra", "--version"}, Unknown("extra")},
    {"AnEmptyWord", {""}, Unknown("")},
    {"HelpAndVersion", {"--help", "--version"}, kOneAtATime},
    {"VersionAndHelp", {"--version", "--help"}, kOneAtATime},
    {"HelpTwice", {"--help", "--help"}, kOneAtATime},
};

INSTANTIATE_TEST_SUITE_P(Words, RefusedCommandLine, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& param_info) {
                           // Names must be unique and hold only letters, digits or underscores.
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace vortane
