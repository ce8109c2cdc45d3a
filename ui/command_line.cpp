/*
 * Answers a lone --version or --help and refuses any other argument. The overload for main turns
 * argv, without the program's name, into a list for the other one, which writes to the streams it
 * is given.
 */
#include "ui/command_line.h"

#include <iostream>

#include "core/version.h"

namespace vortane {
namespace {

constexpr char kProgram[] = "vortane";

void PrintHelp(std::ostream& out) {
  out << "Usage: " << kProgram << " [--help | --version]\n"
      << "A five-card-draw video-poker machine. It opens its table on the desktop's display.\n"
      << "  --help     print this help and end\n"
      << "  --version  print the version and end\n";
}

}  // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  const std::string& first = arguments.front();
  if (arguments.size() == 1 && first == "--version") {
    out << kProgram << ' ' << kVersion << '\n';
    return kExitAnswered;
  }
  if (arguments.size() == 1 && first == "--help") {
    PrintHelp(out);
    return kExitAnswered;
  }
  // A known option standing alone has returned above, so after a known first option arguments[1]
  // exists. For "--version --help" the line names '--help', for "--foo --help" it names '--foo'.
  const std::string& unknown = first == "--version" || first == "--help" ? arguments[1] : first;
  err << kProgram << ": unknown option '" << unknown << "' (try " << kProgram << " --help)\n";
  return kExitUsage;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return AnswerCommandLine(arguments, std::cout, std::cerr);
}

}  // namespace vortane
