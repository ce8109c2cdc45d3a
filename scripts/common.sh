# Shared by ./play and ./test: the Debian packages the game needs, installed only when missing.

VORTANE_PACKAGES=(
  cmake g++ make
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-ipafont-gothic
  desktop-file-utils appstream
  libx11-dev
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
