#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/patience.h"

namespace vortane::testing {

// Waits until the text of a file satisfies done(), asking again whenever the file system tells
// of a change in the file's folder (inotify), or until the time is up; says whether it came true.
// A file that does not exist reads as empty.
bool WaitForFile(const std::filesystem::path& file,
                 const std::function<bool(const std::string&)>& done,
                 std::chrono::milliseconds timeout = kPatience);

}  // namespace vortane::testing
