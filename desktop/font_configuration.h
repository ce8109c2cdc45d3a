#pragma once

#include <thread>

namespace vortane {

// The desktop's font configuration, read on a thread of its own from the moment this is made,
// which is after the program's own changes to its environment and before the toolkit starts.
// The toolkit reads it at the table's first text, and it takes longer to read than anything else
// of the start; read while the toolkit connects to the display, it is ready by then, and the
// toolkit takes it as read. Should both read it at once, each gets a whole configuration and one
// is thrown away: only time is lost. A FONTCONFIG_FILE that names no file (a FIFO, a device) is
// taken out of the environment first, for neither to read.
class FontConfigurationReading {
 public:
  FontConfigurationReading();

  // Returns once the configuration has been read.
  void Wait();

 private:
  std::jthread reading_;
};

}  // namespace vortane
