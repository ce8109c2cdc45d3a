#include "desktop/canberra_library.h"

#include <dlfcn.h>

#include <optional>

namespace vortane {
namespace {

// Named by the build, which names the same library's package among the game's dependencies.
constexpr char kLibrary[] = VORTANE_CANBERRA_LIBRARY;

template <typename Call>
bool LookUp(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

std::optional<CanberraLibrary> Load() {
  // Never closed: the library's sound backends run threads of their own, which may outlive the
  // bell that started them.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  CanberraLibrary calls{};
  if (LookUp(library, "ca_context_create", calls.create) &&
      LookUp(library, "ca_context_destroy", calls.destroy) &&
      LookUp(library, "ca_context_change_props", calls.change_props) &&
      LookUp(library, "ca_context_open", calls.open) &&
      LookUp(library, "ca_context_cache", calls.cache) &&
      LookUp(library, "ca_context_play", calls.play) &&
      LookUp(library, "ca_context_cancel", calls.cancel)) {
    return calls;
  }
  return std::nullopt;
}

}  // namespace

const CanberraLibrary* LoadCanberra() {
  static const std::optional<CanberraLibrary> loaded = Load();
  return loaded ? &*loaded : nullptr;
}

}  // namespace vortane
