#!/usr/bin/env bash
# Installs a built tree into a throw-away prefix and checks that a desktop finds everything the
# menu entry and the software centre point at: the program, its entry, both icons and metadata.
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID ICON_NAME BINDIR
set -euo pipefail
cmake=$1 build=$2 app_id=$3 icon_name=$4 bindir=$5

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The width and height a PNG declares in its header (big-endian words at bytes 16 and 20).
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
  read -r w0 w1 w2 w3 h0 h1 h2 h3 <<<"$bytes"
  echo "$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))x$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))"
}

# A key's value in the [Desktop Entry] group.
entry_value() {
  sed -n "s/^$2=//p" "$1" | head -n1
}

program="$prefix/$bindir/vortane"
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"

[ -x "$program" ] || fail "no executable program at $bindir/vortane"
[ -f "$desktop" ] || fail "no menu entry at share/applications/$app_id.desktop"
[ -f "$metainfo" ] || fail "no metadata at share/metainfo/$app_id.metainfo.xml"

for size in 32 64; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
  if [ ! -f "$icon" ]; then
    fail "no ${size}x${size} icon at ${icon#"$prefix"/}"
  elif [ "$(head -c8 "$icon" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "the ${size}x${size} icon is not a PNG"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "the ${size}x${size} icon is $(png_size "$icon") pixels"
  fi
done

# The entry must start the installed program and ask the theme for the installed icon.
if [ -f "$desktop" ]; then
  exec_program=$(entry_value "$desktop" Exec | cut -d' ' -f1)
  [ -x "$prefix/$bindir/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
  [ "$(entry_value "$desktop" Icon)" = "$icon_name" ] || fail "Icon= does not name $icon_name"
fi
# The metadata must point at the installed entry, or software centres cannot launch the game.
if [ -f "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"
  grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
fi

[ "$failures" -eq 0 ] && echo "Installed tree is complete."
exit "$((failures > 0))"
