#!/usr/bin/env bash
# Makes the Debian package from a built tree, as `cpack -G DEB` does there, and checks what a
# player's apt and Debian's lintian see in it: no error and no warning from lintian, the program
# where Debian keeps games, and Depends naming the Qt libraries the program links.
# Usage: check_package.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2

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

# Without these the package installs and the program then cannot start.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libcanberra0; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends does not name $library: $depends"
done
dpkg-deb --contents "$deb" >"$scratch/contents"
grep -q ' \./usr/games/vortane$' "$scratch/contents" || fail "no program at /usr/games/vortane"

lintian "$deb" >"$scratch/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$scratch/lintian.log" >&2; then
  fail "lintian reports the errors and warnings above"
fi

[ "$failures" -eq 0 ] && echo "The package $(basename "$deb") is lintian-clean."
exit "$((failures > 0))"
