#pragma once

namespace vortane {

// The exit codes of a start that ends before the table opens: the command line answers with the
// first and the last (and with a failure, as the display probe does, where its answer could not
// be written).
inline constexpr int kExitAnswered = 0;
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitUnwritten = 1;
inline constexpr int kExitUsage = 2;

}  // namespace vortane
