# Shared by the scripts that try the game on a fresh Debian: a bare root of a release made by
# debootstrap, entered with chroot, and the steps run in it, each timed and logged. The caller
# sets root (the root's folder), report (the file the steps' lines go to), player and home (who
# runs the steps, and from where), and counts the steps that fail in failed.

# Makes a bare root of RELEASE in the folder root names, with git, sudo and the certificates; its
# log goes beside it.
vortane_make_root() {
  local release=$1
  command -v debootstrap >/dev/null 2>&1 ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
  # The root's own / must let every user in, as on any Debian.
  chmod 755 "$root"
  debootstrap --variant=minbase --include=git,sudo,ca-certificates "$release" "$root" \
    >"$root.debootstrap.log" 2>&1
  # This machine's name and name servers, so that sudo and apt find them as they do here.
  cp /etc/resolv.conf /etc/hosts "$root/etc/"
}

# Mounts what programs in the root need of the running system.
vortane_mount_root() {
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount -t sysfs sysfs "$root/sys"
}

# Ends everything the steps started in the root, then unmounts what vortane_mount_root mounted.
vortane_unmount_root() {
  local process
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill -9 "${process#/proc/}" 2>/dev/null
  done
  sleep 1
  umount -R "$root/dev" "$root/proc" "$root/sys" 2>/dev/null ||
    umount -lR "$root/dev" "$root/proc" "$root/sys" 2>/dev/null || true
}

# Adds the ordinary user player to the root, whom sudo lets in without a password.
vortane_add_player() {
  chroot "$root" useradd --create-home --shell /bin/bash "$player"
  echo "$player ALL=(ALL) NOPASSWD:ALL" >"$root/etc/sudoers.d/$player"
  chmod 440 "$root/etc/sudoers.d/$player"
}

say() { printf '%s\n' "$*" | tee -a "$report"; }

# Runs one step as the player from the home folder, timed, and counts it failed unless it exits
# with the code it should; its whole output goes to a log of its own beside the root.
step() {
  local name=$1 expected=$2 command=$3 log="$root.$1.log" started code
  local user=(runuser -u "$player" --)
  [ "$player" = root ] && user=()
  started=$(date +%s)
  set +e
  chroot "$root" "${user[@]}" env -i HOME="$home" USER="$player" LOGNAME="$player" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8 \
    bash -c "cd ~ && $command" >"$log" 2>&1 </dev/null
  code=$?
  set -e
  [ "$code" -eq "$expected" ] || failed=$((failed + 1))
  say "$(printf '%-8s exit %-3s (wanted %s) %5ss  %s' "$name" "$code" "$expected" \
    "$(($(date +%s) - started))" "$log")"
}
