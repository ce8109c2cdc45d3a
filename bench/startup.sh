#!/usr/bin/env bash
# How long the table takes to appear and what it costs at rest, against a bare Qt window of the
# same kind, both on a desktop's session bus. Goals: within 1.1x of the bare window's start, under
# 0.2 % of one core and 4 wake-ups a second when idle.
# Usage: bench/startup.sh [BUILD_DIR]   (default build-rel, a Release build made if needed)
#        VORTANE_BENCH_WM=fluxbox bench/startup.sh   times both under that window manager
#        (openbox, fluxbox, kwin_x11, ...), started on the virtual display with a home of its own.
#        VORTANE_BENCH_RUNS=61 bench/startup.sh   takes that many starts of each rather than 15.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

runs=${VORTANE_BENCH_RUNS:-15}
idle_seconds=20
build=${1:-build-rel}

# The display and its map events come from a virtual server of our own, so a desktop's window
# manager and other programs cannot change the figures. The tree also builds the tests and
# benchmarks, so it needs what ./test installs (the window managers among them).
window_manager=${VORTANE_BENCH_WM:-}
VORTANE_PACKAGES+=("${VORTANE_TEST_PACKAGES[@]}" x11-utils)
[ -n "$window_manager" ] && VORTANE_PACKAGES+=("$window_manager")
vortane_install_packages
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(vortane_jobs)" --target vortane bare_window time_to_map >/dev/null

scratch=$(mktemp -d)
xvfb_pid=
window_manager_pid=
bus_pid=
cleanup() {
  [ -n "$window_manager_pid" ] && kill "$window_manager_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

vortane_start_xvfb "$scratch"
xvfb_pid=$VORTANE_XVFB_PID

# A desktop gives every program its session bus. Without one, each start would launch a bus of
# its own for the display, and both figures would carry that cost. The bus tells its address
# once it takes clients.
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" >/dev/null 2>&1 &
bus_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/bus" ] && break
  sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "The session bus did not start." >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS

# The window manager gets a home of its own; fluxbox's style would look for a wallpaper setter
# and put up a message box when it finds none.
if [ -n "$window_manager" ]; then
  mkdir -p "$scratch/wm/.fluxbox"
  echo "background: none" >"$scratch/wm/.fluxbox/overlay"
  HOME="$scratch/wm" "$window_manager" >/dev/null 2>&1 &
  window_manager_pid=$!
  # One that speaks EWMH names itself on the root once it manages the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

timer="$build/bench/startup/time_to_map"
# Each start gets a fresh settings folder: the player's own options are never read or written.
measure() {
  XDG_CONFIG_HOME=$(mktemp -d -p "$scratch") "$timer" "$@"
}
map_ms() {
  measure -- "$1" | sed -n 's/^map_ms //p'
}
median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The middle half of the figures, from the first quartile to the third, as "q1 to q3".
middle_half() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%.2f to %.2f", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}

# One unrecorded start each fills the disk and font caches; then the two take turns, so a
# drift in the machine's load falls on both alike.
map_ms "$build/vortane" >/dev/null
map_ms "$build/bench/startup/bare_window" >/dev/null
: >"$scratch/ours"
: >"$scratch/bare"
for _ in $(seq "$runs"); do
  map_ms "$build/vortane" >>"$scratch/ours"
  map_ms "$build/bench/startup/bare_window" >>"$scratch/bare"
done
ours=$(median <"$scratch/ours")
bare=$(median <"$scratch/bare")

echo "Start to window mapped, median of $runs (ms), ${window_manager:-no window manager}:"
echo "  vortane      $ours   (each: $(tr '\n' ' ' <"$scratch/ours"))"
echo "  bare window  $bare   (each: $(tr '\n' ' ' <"$scratch/bare"))"
awk -v o="$ours" -v b="$bare" \
  'BEGIN { r = o / b; printf "  ratio        %.2fx   (goal: within 1.1x: %s)\n", r, r <= 1.1 ? "met" : "missed" }'
# How far a single run's figure can be trusted: the spread of each program's starts, and the
# ratio within each turn, whose two starts met the machine's load of the same moment.
paste -d ' ' "$scratch/ours" "$scratch/bare" | awk '{ printf "%.4f\n", $1 / $2 }' >"$scratch/turns"
echo "  middle half  vortane $(middle_half <"$scratch/ours"), bare window $(middle_half <"$scratch/bare") ms"
echo "  each turn    ratio median $(median <"$scratch/turns" | awk '{ printf "%.2f", $1 }')x, middle half $(middle_half <"$scratch/turns")x"

echo "At rest after start, $idle_seconds s of idle animation:"
measure --idle "$idle_seconds" -- "$build/vortane" | awk -v s="$idle_seconds" '
  { v[$1] = $2 }
  END {
    share = 100 * v["run_ms"] / (1000 * s)
    printf "  resident memory  %.1f MiB (VmRSS)\n", v["rss_kib"] / 1024
    printf "  CPU time         %.1f ms = %.3f %% of one core (goal: under 0.2 %%: %s)\n",
           v["run_ms"], share, share < 0.2 ? "met" : "missed"
    printf "                   utime+stime %.0f ms, in 10 ms ticks\n", v["cpu_ms"]
    rate = v["wakeups"] / s
    printf "  wake-ups         %d context switches = %.1f per second (goal: at most 4: %s)\n",
           v["wakeups"], rate, rate <= 4 ? "met" : "missed"
  }'
