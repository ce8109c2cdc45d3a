#!/usr/bin/env bash
# Makes the Debian source package and the .deb of this tree as scripts/package does (without
# the build-time tests, which ./test runs itself) and checks what a player's apt, Debian's
# lintian and a packager see in it: lintian --pedantic finds no error, warning or missing
# hardening, and blhc finds Debian's flags on every line of the build; the program is where Debian
# keeps games, position-independent, binding every symbol at its start and with its stack
# guarded; Depends names a package of every library the program links or loads while it runs,
# and no sound server comes with it.
# Usage: check_package.sh SOURCE_DIR [LIBRARY_LOADED_AT_RUN_TIME...]
set -euo pipefail
source_dir=$1
loaded=("${@:2}")

if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  echo "$source_dir is not a git tree, from which the package takes its files: not checked."
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home"
mkdir "$HOME"

if ! DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" "$source_dir/scripts/package" \
  "$scratch/package" >"$scratch/package.log" 2>&1; then
  tail -n 40 "$scratch/package.log" >&2
  echo "FAIL: scripts/package made no lintian-clean package" >&2
  exit 1
fi
deb=$(find "$scratch/package" -maxdepth 1 -name 'vortane_*.deb')

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Without these the package installs and the program then cannot start, or starts and stays
# silent: each library the program links or loads must come with a package that ships it, under
# the name this release gives it (Debian 13 renamed many, libqt6core6t64 for one).
depends=$(dpkg-deb --field "$deb" Depends)
names_a_package_of() {
  local library=$1 package
  for package in $(dpkg-query --search "*/$library" 2>/dev/null | cut -d: -f1 | sort -u); do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] && return 0
  done
  return 1
}
dpkg-deb --extract "$deb" "$scratch/root"
program="$scratch/root/usr/games/vortane"
if [ ! -x "$program" ]; then
  fail "no program at /usr/games/vortane"
else
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }') "${loaded[@]}"; do
    names_a_package_of "$library" || fail "Depends names no package of $library: $depends"
  done
  # Debian's hardening: a position-independent program whose symbols are all bound at its start,
  # so that their table can be made read-only, with its stack guarded.
  dynamic=$(readelf --dynamic "$program")
  symbols=$(readelf --dyn-syms --wide "$program")
  grep -q 'BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
  grep -q 'Flags:.* PIE' <<<"$dynamic" || fail "the program is not a PIE"
  grep -q ' __stack_chk_fail' <<<"$symbols" ||
    fail "the program's stack is not guarded (-fstack-protector-strong)"
fi

# A desktop that has a sound server has libcanberra's backend for it; one that has none must not
# get a sound server for every user by installing a game.
for field in Depends Recommends; do
  value=$(dpkg-deb --field "$deb" "$field")
  if [[ "$value" =~ (pulseaudio|pipewire|libcanberra-pulse) ]]; then
    fail "$field brings a sound server in: $value"
  fi
done

[ "$failures" -eq 0 ] && echo "The package $(basename "$deb") is hardened and lintian-clean."
exit "$((failures > 0))"
