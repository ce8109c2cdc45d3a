#!/usr/bin/env bash
# The Debian source package follows the project: its changelog's version is the project's
# VERSION (the package is native, so it has no revision of its own), and its Build-Depends are
# the package lists that ./play and ./test install.
# Usage: check_debian_source.sh SOURCE_DIR PROJECT_VERSION
set -euo pipefail
source_dir=$1 version=$2

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

changelog_version=$(dpkg-parsechangelog --file "$source_dir/debian/changelog" --show-field Version)
[ "$changelog_version" = "$version" ] ||
  fail "debian/changelog names version $changelog_version, the project $version"
"$source_dir/scripts/update-debian-control" --check || fail "debian/control's Build-Depends drifted"

[ "$failures" -eq 0 ] && echo "The Debian source package is at $version and builds with the lists."
exit "$((failures > 0))"
