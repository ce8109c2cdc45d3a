// What the table costs a player's desktop before the first win: no sound library in memory
// until a bell rings.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::testing {
namespace {

std::string MapsOf(ChildProcess& process) {
  return ReadFile("/proc/" + std::to_string(process.Pid()) + "/maps");
}

TEST(Footprint, NoSoundLibraryIsLoadedBeforeTheFirstBell) {
  TableOnDesktop desktop(WindowManager::Absent);
  ASSERT_NE(desktop.table, 0u) << desktop.vortane.StandardError();
  const std::string maps = MapsOf(desktop.vortane.Process());
  ASSERT_NE(maps.find("libQt6Widgets"), std::string::npos) << maps;
  EXPECT_EQ(maps.find("libcanberra"), std::string::npos) << maps;
}

}  // namespace
}  // namespace vortane::testing
