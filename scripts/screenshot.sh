#!/usr/bin/env bash
# Photographs the table as a fresh player first sees it and writes docs/table.png, the picture
# the README and the software-centre metadata show.
# Usage: scripts/screenshot.sh [PROGRAM]   (default: build/vortane, built as ./play builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

VORTANE_PACKAGES+=(xvfb xdotool imagemagick)
vortane_install_packages

program=${1:-}
if [ -z "$program" ]; then
  vortane_build_game --target vortane >/dev/null
  program=build/vortane
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
  [ "${#pids[@]}" -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A virtual server of our own without a window manager: the picture is the window alone, with
# no frame and no desktop behind it.
vortane_start_xvfb "$scratch"
pids+=("$VORTANE_XVFB_PID")
# Default options, and the player's own settings untouched.
export XDG_CONFIG_HOME="$scratch/config"
mkdir "$XDG_CONFIG_HOME"

"$program" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "${pids[1]}" | head -n1)
# Mapped is not yet painted: give the first paint and an idle frame time to land.
sleep 1
# -strip leaves out the capture date and other text that would change the file for nothing.
import -window "$window" -strip docs/table.png
echo "Wrote docs/table.png ($(identify -format '%wx%h' docs/table.png))."
