/*
 * Decides from the arguments alone whether the program ends here. The words are checked first,
 * then how many there are, and just a single known option gets an answer, whose exit code depends
 * on whether the stream took the text.
 */
#include "ui/command_line.h"

#include <cerrno>
#include <iostream>
#include <system_error>

#include "core/version.h"

namespace vortane {
namespace {

constexpr char kProgram[] = "vortane";

bool IsOption(const std::string& word) { return word == "--help" || word == "--version"; }

void PrintHelp(std::ostream& out) {
  out << "Usage: " << kProgram << " [--help | --version]\n"
      << "A five-card-draw video-poker machine. It opens its table on the desktop's display.\n"
      << "  --help     print this help and end\n"
      << "  --version  print the version and end\n";
}

// The answer counts only once it has reached standard output: a player who keeps the version in
// a file must learn that the file did not get it.
int Answer(const std::string& option, std::ostream& out, std::ostream& err) {
  // Cleared so that a value left by an earlier call is not reported as the reason for a failed
  // write.
  errno = 0;
  if (option == "--version") {
    out << kProgram << ' ' << kVersion << '\n';
  } else {
    PrintHelp(out);
  }
  // Buffered text may fail only when it is written out, so the stream is tested after the flush.
  out.flush();
  if (out) return kExitAnswered;
  const int failure = errno;
  err << kProgram << ": cannot write the answer to " << option << " to standard output";
  if (failure != 0) err << ": " << std::generic_category().message(failure);
  err << '\n';
  return kExitUnwritten;
}

}  // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  // Unknown words are refused before the count is looked at: "--help foo" complains of foo, not of
  // two options.
  for (const std::string& word : arguments) {
    if (!IsOption(word)) {
      err << kProgram << ": unknown option '" << word << "' (try " << kProgram << " --help)\n";
      return kExitUsage;
    }
  }
  if (arguments.size() > 1) {
    err << kProgram << ": give one option at a time: --help or --version\n";
    return kExitUsage;
  }
  return Answer(arguments.front(), out, err);
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return AnswerCommandLine(arguments, std::cout, std::cerr);
}

}  // namespace vortane
