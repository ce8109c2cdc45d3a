# Shared by ./play and ./test: the Debian packages the game needs, installed only when missing.

VORTANE_PACKAGES=(
  cmake g++ make
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-ipafont-gothic
  desktop-file-utils appstream
  libx11-dev libxcb1-dev
  pkgconf libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  # A virtual display for playing without one (xvfb-run needs xauth); for the desktop tests also
  # a window manager, real input and paint events, and a private sound server.
  xvfb xauth openbox libxtst-dev libxdamage-dev pulseaudio
  # The Wayland session tests: a headless compositor and Qt's Wayland plugin.
  weston qt6-wayland
  # The screen reader tests: session and accessibility buses, the listener's library, and Orca
  # with its speech server (whose voice there writes each utterance down).
  dbus at-spi2-core libatspi2.0-dev orca speech-dispatcher
)

vortane_missing_packages() {
  local package
  for package in "${VORTANE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$package"
    fi
  done
}

vortane_install_packages() {
  local missing
  mapfile -t missing < <(vortane_missing_packages)
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

vortane_jobs() {
  nproc 2>/dev/null || echo 2
}

# Starts a virtual X server of our own in the scratch folder $1, without a window manager, and
# points DISPLAY at it; its process id is left in VORTANE_XVFB_PID for the caller to stop.
vortane_start_xvfb() {
  local scratch=$1
  # -displayfd has the server pick a free display and tell us its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  VORTANE_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  local display
  display=$(cat "$scratch/display")
  [ -n "$display" ] || { echo "Xvfb did not start." >&2; return 1; }
  export DISPLAY=":$display"
  # Qt wants a private runtime folder; without one it warns on every start.
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
