#include "tests/support/servers/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <string>

#include "tests/support/servers/file_watch.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/temp_folder.h"

namespace vortane::testing {
namespace {

// Whether a process of this number is there at all, an unreaped end included.
bool Exists(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// What a server started by a test starts in turn ends with it, and is reaped: a daemon that
// leaves the server's group and session, as a session bus started on demand does, and a helper
// left in the group whose parent ends before it, as a window manager's session bus is.
TEST(ChildProcess, WhatAChildStartedEndsWithItAndIsReaped) {
  const struct {
    const char* name;
    const char* script;
  } cases[] = {
      {"LeavesTheGroup",
       "setsid -f sh -c 'echo $$ > \"$0\"; exec sleep 600' \"$0\"; exec sleep 600"},
      {"StaysInTheGroup", "sh -c 'echo $$ > \"$0\"; exec sleep 600' \"$0\" & exec sleep 600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const std::string told = (folder.Path() / "pid").string();
    pid_t helper = 0;
    {
      ChildProcess server("sh", {"-c", c.script, told}, ChangedEnvironment({}));
      ASSERT_TRUE(WaitForFile(told, [](const std::string& text) { return text.ends_with('\n'); }));
      helper = static_cast<pid_t>(std::stol(ReadFile(told)));
      ASSERT_TRUE(Exists(helper));
    }
    EXPECT_FALSE(Exists(helper)) << helper;
  }
}

}  // namespace
}  // namespace vortane::testing
