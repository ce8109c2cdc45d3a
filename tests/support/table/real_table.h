#pragma once

#include "settings/file_settings_store.h"
#include "tests/support/table/table_rig.h"

namespace vortane::testing {

// The table as the program builds it, with the per-user store on disk: built, given its game,
// loaded; not yet shown. Random and TimeOfDay are the generator and the clock behind the deals.
template <typename Random, typename TimeOfDay>
using RealTable = TableRig<Random, TimeOfDay, FileSettingsStore>;

}  // namespace vortane::testing
