#!/usr/bin/env bash
# Runs the package installation that ./play and ./test share for a missing package, with
# stand-ins for sudo, apt-get and id, and checks what each kind of user gets: root and a user
# whom sudo lets in reach apt with its questions turned off; a user without sudo, or whom sudo
# refuses, gets one line with the command for an administrator and exit code 1.
# Usage: check_install_commands.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bin=$scratch/bin
mkdir "$bin"
# Only the tools the installation uses, so that no real sudo or apt-get is within reach.
for tool in bash env dpkg-query grep find wc rm mktemp cat; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
cat >"$bin/id" <<SCRIPT
#!$bin/bash
echo "\$VORTANE_TEST_UID"
SCRIPT
# apt-get notes what it was asked and with which front end.
cat >"$bin/apt-get" <<SCRIPT
#!$bin/bash
echo "DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-} \$*" >>"$scratch/apt.log"
SCRIPT
# fontconfig's cache is not what these cases are about.
printf '#!%s\ntrue\n' "$bin/bash" >"$bin/fc-list"
# sudo lets the user in or refuses as VORTANE_TEST_SUDO says and, as the real one does, runs the
# command with an environment of its own.
cat >"$scratch/sudo" <<SCRIPT
#!$bin/bash
[ "\$VORTANE_TEST_SUDO" = lets-in ] || { echo "Sorry, user may not run sudo." >&2; exit 1; }
case "\$1" in -n | -v) exit 0 ;; esac
exec env -i PATH="\$PATH" "\$@"
SCRIPT
chmod +x "$bin/id" "$bin/apt-get" "$bin/fc-list" "$scratch/sudo"

package=vortane-test-no-such-package
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# check CASE UID SUDO EXPECTED_EXIT
check() {
  local name=$1 uid=$2 sudo=$3 expected_exit=$4
  rm -f "$bin/sudo" "$scratch/apt.log"
  touch "$scratch/apt.log"
  [ "$sudo" = none ] || ln -s "$scratch/sudo" "$bin/sudo"
  local exit_code=0
  (cd "$source_dir" && PATH=$bin VORTANE_TEST_UID=$uid VORTANE_TEST_SUDO=$sudo "$bin/bash" -c \
    'source scripts/common.sh; VORTANE_PACKAGES=("$1"); vortane_install_packages' _ "$package" \
    </dev/null >"$scratch/out" 2>"$scratch/err") || exit_code=$?
  [ "$exit_code" -eq "$expected_exit" ] || fail "$name: exit code $exit_code"
  if grep -q 'command not found' "$scratch/err"; then
    fail "$name: $(grep 'command not found' "$scratch/err")"
  fi
  if [ "$expected_exit" -eq 0 ]; then
    grep -qx "DEBIAN_FRONTEND=noninteractive install -y -q --no-install-recommends $package" \
      "$scratch/apt.log" || fail "$name: apt-get was asked: $(cat "$scratch/apt.log")"
  else
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$name: not one line: $(cat "$scratch/err")"
    grep -q "apt-get install --no-install-recommends $package\$" "$scratch/err" ||
      fail "$name: the line names no command: $(cat "$scratch/err")"
    [ ! -s "$scratch/apt.log" ] || fail "$name: apt-get ran: $(cat "$scratch/apt.log")"
  fi
}

check "root" 0 none 0
check "a user whom sudo lets in" 1000 lets-in 0
check "a user whom sudo refuses" 1000 refuses 1
check "a user without sudo" 1000 none 1

[ "$failures" -eq 0 ] && echo "Each kind of user gets the installation it should."
exit "$((failures > 0))"
