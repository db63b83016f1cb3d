#!/usr/bin/env bash
# The installed game: the tree `cmake --install` makes, and the game started from that tree
# through its launcher under a virtual display, as a desktop menu would start it, with a home
# folder of its own.
# Usage: install_test.sh --install BUILD_DIR RUNNER SOURCE_DIR   (installs into a temporary prefix)
#        install_test.sh --installed PREFIX RUNNER SOURCE_DIR    (checks a tree already installed)
set -euo pipefail
mode=$1
tree=$2
runner=$3
source=$4

source "$(dirname "$0")/virtual_display.sh"

case "$mode" in
  --install)
    prefix=$work/prefix
    cmake --install "$tree" --prefix "$prefix" >/dev/null
    ;;
  --installed) prefix=$tree ;;
  *) fail "unknown mode $mode" ;;
esac

for file in bin/velmora bin/velmora-game share/velmora/aaabbb.vm share/velmora/cccddd.vm \
  share/applications/velmora.desktop share/man/man6/velmora.6; do
  [ -s "$prefix/$file" ] || fail "the install tree lacks $file"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=share/icons/hicolor/${size}x${size}/apps/velmora.png
  [ -s "$prefix/$icon" ] || fail "the install tree lacks $icon"
done
[ -x "$prefix/bin/velmora" ] && [ -x "$prefix/bin/velmora-game" ] || fail "programs not executable"
grep -qx 'Exec=velmora' "$prefix/share/applications/velmora.desktop" || fail "desktop entry Exec"
grep -qx 'Icon=velmora' "$prefix/share/applications/velmora.desktop" || fail "desktop entry Icon"

# The launcher's data folder follows XDG_DATA_HOME, relative values aside. With no display the
# game itself cannot start, but the folder is made first.
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/nohome" XDG_DATA_HOME="$work/xdg" \
  "$prefix/bin/velmora" >/dev/null 2>&1 || true
[ -d "$work/xdg/velmora" ] || fail "the launcher did not create \$XDG_DATA_HOME/velmora"
if env -u HOME -u XDG_DATA_HOME "$prefix/bin/velmora" 2>"$work/nohome.log"; then
  fail "the launcher started without any folder for the save file"
fi
grep -q '^velmora: neither XDG_DATA_HOME nor HOME is set' "$work/nohome.log" ||
  fail "the launcher's error without a home: $(cat "$work/nohome.log")"

# The game through its launcher on a virtual display: it makes the data folder, shows the title,
# and F12 saves what it shows.
start_virtual_display
home=$work/home
mkdir -p "$home"
# In the sanitizer build the window's system libraries (D-Bus, X) keep memory to the end; leaks
# of the game's own are the headless runs' to find.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  env -u XDG_DATA_HOME -u XDG_PICTURES_DIR HOME="$home" "$prefix/bin/velmora" 2>"$work/game.log" &
game=$!
pids+=("$game")
timeout 120 xdotool search --sync --name '^Velmora$' >/dev/null || fail "no game window"
data=$home/.local/share/velmora
[ -d "$data" ] || fail "the launcher did not create $data"

# The first frames are black while the title fades in, and a slow start may still be loading:
# F12 is pressed until a screenshot shows the title.
shots=$home/Pictures/Velmora
shown=""
for _ in $(seq 240); do
  kill -0 "$game" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
  xdotool key F12
  sleep 0.5
  for shot in "$shots"/velmora-*.png; do
    [ -f "$shot" ] && [ "$(stat -c %s "$shot")" -gt 20000 ] && shown=$shot && break
  done
  [ -n "$shown" ] && break
done
[ -n "$shown" ] || fail "no screenshot of the title within two minutes"
# The PNG header's width and height: the frame as the game drew it, before the window's scale.
[ "$(od -An -tx1 -j16 -N8 "$shown" | tr -d ' \n')" = "00000280000001e0" ] ||
  fail "the screenshot is not 640 x 480"
# Escape is read as held at a frame's start, and the game then waits for any key before it ends.
xdotool keydown Escape
sleep 0.3
xdotool keyup Escape
sleep 0.3
xdotool key space
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$game" 2>/dev/null || fail "Escape did not end the game"
if grep -v '^velmora: no sound device answered' "$work/game.log" | grep -q .; then
  fail "the game said more than the silent line: $(cat "$work/game.log")"
fi

# The save lands in the data folder: a scripted run from that folder continues a saved game and
# walks onto the first save point.
cp "$source/tests/fixtures/eeefff.vm" "$data/eeefff.vm"
"$runner" --frames 660 --input "$source/tests/golden/continue_to_save_point.input" --workdir "$data"
! cmp -s "$data/eeefff.vm" "$source/tests/fixtures/eeefff.vm" || fail "no save written in $data"
echo "installed game: tree complete, title shown, screenshot and save in the player's folders"
