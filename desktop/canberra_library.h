#pragma once

#include <canberra.h>

namespace vortane {

// The few calls of libcanberra that the bell makes, looked up in the library rather than linked
// to it: a game that never wins never loads the sound library, nor the libraries it brings.
struct CanberraLibrary {
  decltype(&ca_context_create) create;
  decltype(&ca_context_destroy) destroy;
  decltype(&ca_context_change_props) change_props;
  decltype(&ca_context_open) open;
  decltype(&ca_context_cache) cache;
  decltype(&ca_context_play) play;
  decltype(&ca_context_cancel) cancel;
};

// Loads the library at the first call, on the caller's thread, and keeps it to the end of the
// program; null where it is not installed or lacks one of the calls, and the bell is then rung
// some other way.
const CanberraLibrary* LoadCanberra();

}  // namespace vortane
