# Shared by ./play and ./test: the Debian packages each needs, installed only when missing.

vortane_is_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# What building needs: the compiler and CMake, Qt 6, the font configuration's library, X and the
# bell's sound library. The Debian package's Build-Depends are these (debian/control, written by
# scripts/update-debian-control), less the compiler and make, which every Debian builder has.
VORTANE_BUILD_PACKAGES=(
  cmake g++ make pkgconf
  qt6-base-dev libfontconfig-dev
  libx11-dev libxcb1-dev
  libcanberra-dev
)
# What building the tests adds, and what the tests that need no display (those the Debian
# package's build runs too) use: GoogleTest, the libraries of the tests' servers (real input and
# paint events, the screen reader's listener), a clock that stands still for the built program so
# that its deals repeat, the validators of the menu entry and the metadata, and the font the
# table is drawn in.
VORTANE_BUILD_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libxtst-dev libxdamage-dev libatspi2.0-dev libfaketime
  desktop-file-utils appstream fonts-ipafont-gothic
)
# What playing needs: the building, the font and the bell's sound theme.
VORTANE_PLAY_PACKAGES=("${VORTANE_BUILD_PACKAGES[@]}" fonts-ipafont-gothic sound-theme-freedesktop)
# The bell reaches the desktop's sound server through libcanberra's PulseAudio backend. Where no
# PulseAudio service (PulseAudio's own or PipeWire's) is installed there is nothing to reach, and
# the backend would bring PulseAudio in, started for every user: the bell is then the X bell.
if vortane_is_installed pulseaudio || vortane_is_installed pipewire-pulse; then
  VORTANE_PLAY_PACKAGES+=(libcanberra-pulse)
fi

# What making the Debian package adds to building: Debian's own tools for building a source
# package (dpkg-buildpackage, dh, and build-essential, which dpkg-buildpackage asks for of every
# package) and for judging it and its build's log (lintian, blhc).
VORTANE_PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper lintian blhc)

# What ./test adds for the tests and benchmarks: what building the tests needs, Google Benchmark,
# the tools that make and judge the Debian package, a virtual display (xvfb-run needs xauth),
# window managers, private sound servers, and for the Wayland session a headless compositor and
# Qt's Wayland plugin.
VORTANE_TEST_PACKAGES=(
  "${VORTANE_BUILD_TEST_PACKAGES[@]}" libbenchmark-dev libcanberra-pulse
  "${VORTANE_PACKAGE_PACKAGES[@]}"
  xvfb xauth openbox pulseaudio
  # The count-up's bell heard also through PipeWire's PulseAudio service, with its session manager.
  pipewire pipewire-pulse wireplumber
  # Window managers that tell a window its frame each in their own way: late (KWin), never
  # (fluxbox), or only by the frame window they draw (twm); and two that put a new window's frame
  # where the window asked its client area to go (i3, which tiles, and Window Maker); and the
  # window managers of GNOME and Xfce on X.
  kwin-x11 kwin-style-breeze dbus fluxbox twm i3-wm wmaker mutter xfwm4
  # The session bus that libdbus would launch for a program without one, as on many desktops.
  dbus-x11
  weston qt6-wayland
  # The screen reader tests: the accessibility bus beside the session bus above, and Orca with
  # its speech server (whose voice there writes each utterance down).
  at-spi2-core orca speech-dispatcher
)

# The list vortane_install_packages installs; a script adds what it needs beyond playing.
VORTANE_PACKAGES=("${VORTANE_PLAY_PACKAGES[@]}")

vortane_missing_packages() {
  local package
  for package in "${VORTANE_PACKAGES[@]}"; do
    vortane_is_installed "$package" || printf '%s\n' "$package"
  done
}

# The command that runs its arguments as root, with apt kept from asking questions: env for
# root, through sudo for a user whom sudo lets in (asked for a password only at a terminal), as
# sudo drops the caller's environment. Fails for a user who cannot become root.
vortane_root_command() {
  local run_as_root=(env DEBIAN_FRONTEND=noninteractive)
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || return 1
    if ! sudo -n true 2>/dev/null; then
      [ -t 0 ] || return 1
      sudo -v || return 1
    fi
    run_as_root=(sudo "${run_as_root[@]}")
  fi
  echo "${run_as_root[@]}"
}

# Runs its arguments as root, or fails when the user cannot become root.
vortane_as_root() {
  local root as_root
  root=$(vortane_root_command) || return 1
  read -r -a as_root <<<"$root"
  "${as_root[@]}" "$@"
}

vortane_install_packages() {
  local missing
  mapfile -t missing < <(vortane_missing_packages)
  if [ "${#missing[@]}" -gt 0 ]; then
    if ! vortane_root_command >/dev/null; then
      echo "Missing Debian packages; an administrator can install them with:" \
        "apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    echo "Installing missing Debian packages: ${missing[*]}"
    vortane_as_root apt-get update -q
    vortane_as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  vortane_refresh_font_cache
}

# True when the system's font cache is current for every font folder: fontconfig then writes
# nothing into an empty cache of the user's own. Where it is not, every program, each test's
# included, scans the fonts again at its start, which slows the table's first show.
vortane_font_cache_is_current() {
  command -v fc-list >/dev/null 2>&1 || return 0
  local cache written
  cache=$(mktemp -d)
  XDG_CACHE_HOME=$cache fc-list >/dev/null 2>&1 || true
  written=$(find "$cache" -type f | wc -l)
  rm -rf "$cache"
  [ "$written" -eq 0 ]
}

# Package setup can leave the system's font cache older than the font folders.
vortane_refresh_font_cache() {
  vortane_font_cache_is_current && return 0
  echo "Refreshing the system's font cache."
  if ! vortane_as_root fc-cache --system-only; then
    echo "The system's font cache is out of date, which slows every start; an administrator" \
      "can refresh it with: fc-cache --system-only" >&2
  fi
}

# Copies the tree's files into the folder $1 as git sees them, changes not yet committed
# included: every file git tracks and is still there, and every new one it does not ignore; no
# build and nothing of git's own.
vortane_copy_tree() {
  local file
  mkdir -p "$1"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null -T - -cf - | tar -x -C "$1"
}

vortane_jobs() {
  nproc 2>/dev/null || echo 2
}

# The player's Release build in build/: the program alone, without the tests and benchmarks.
vortane_build_game() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORTANE_BUILD_TESTS=OFF \
    -DVORTANE_BUILD_BENCH=OFF >/dev/null
  cmake --build build -j "$(vortane_jobs)" "$@"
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
