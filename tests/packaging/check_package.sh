#!/usr/bin/env bash
# Makes the Debian package from a built tree, as `cpack -G DEB` does there, and checks what a
# player's apt and Debian's lintian see in it: no error and no warning from lintian, the program
# where Debian keeps games, and Depends naming a package of every library the program links or
# loads while it runs.
# Usage: check_package.sh CPACK BUILD_DIR [LIBRARY_LOADED_AT_RUN_TIME...]
set -euo pipefail
cpack=$1 build=$2
loaded=("${@:3}")

if ! command -v lintian >/dev/null 2>&1; then
  echo "lintian is not installed: the package is not checked."
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home"
mkdir "$HOME"

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
  >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack made no package" >&2
  exit 1
fi
deb=$(find "$scratch/package" -maxdepth 1 -name '*.deb')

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
fi

lintian "$deb" >"$scratch/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$scratch/lintian.log" >&2; then
  fail "lintian reports the errors and warnings above"
fi

[ "$failures" -eq 0 ] && echo "The package $(basename "$deb") is lintian-clean."
exit "$((failures > 0))"
