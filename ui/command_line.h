#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/exit_codes.h"

namespace vortane {

// The game takes no options but the two every program answers, one at a time: --version and
// --help print to standard output, and fail with a line on standard error where it does not take
// the answer; anything else is refused with one line on standard error. Returns the exit code when
// the program ends here, nothing when the table is to open.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& err);

// The same for main's own arguments, on the process's standard streams.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace vortane
