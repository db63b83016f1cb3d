#!/usr/bin/env bash
# The Windows build under Wine, as a player whose name is spelt beyond ASCII, Zoë: the operating
# system's tests; the whole story's final state and save byte for byte the native runner's, with
# every save on the way written; then the installer run silently, and the installed game started
# under a virtual display: it must keep its data folder in Zoë's AppData, show the title as the
# native runner draws it, answer Space and end on Escape; and the uninstaller must leave the save.
# Usage: windows_test.sh WINDOWS_BUILD NATIVE_RUNNER SOURCE_DIR
set -euo pipefail
windows=$1
native_runner=$2
source=$3

. "$source/tests/virtual_display.sh"
start_virtual_display

. "$source/tests/windows/wine.sh"
export USER=Zoë HOME=$work/home LC_ALL=C.UTF-8
mkdir -p "$HOME"
start_wine "$work/prefix" || fail "no Wine"
trap 'stop_wine; cleanup' EXIT
profile=$WINEPREFIX/drive_c/users/Zoë
[ -d "$profile/AppData/Roaming" ] || fail "Wine made no profile for Zoë"

wine "$windows/velmora-system-tests.exe" >"$work/system.log" 2>&1 ||
  fail "the operating system's tests: $(cat "$work/system.log")"

# The whole story passes several save points; a save that could not replace the one before says
# so on the error output, and leaves the last save different from the native one.
story=(--input "$source/tests/replays/whole_story.txt" --frames 84186)
mkdir -p "$work/native" "$work/windows"
"$native_runner" "${story[@]}" --workdir "$work/native" --state "$work/native/state.txt"
wine "$windows/velmora-headless.exe" "${story[@]}" --workdir "$work/windows" \
  --state "$work/windows/state.txt" >"$work/story.log" 2>&1 || fail "the whole story: $(cat "$work/story.log")"
! grep -q "was not saved" "$work/story.log" || fail "a save was lost: $(cat "$work/story.log")"
cmp "$work/native/eeefff.vm" "$work/windows/eeefff.vm" || fail "the whole story's save differs"
cmp "$work/native/state.txt" "$work/windows/state.txt" || fail "the whole story's final state differs"

# Installed silently, per user, with its Start-menu entry and uninstaller.
wine "$windows/velmora-setup.exe" /S >"$work/setup.log" 2>&1 || fail "the installer: $(cat "$work/setup.log")"
installed=$profile/AppData/Local/Programs/Velmora
menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmora.lnk"
for file in velmora.exe aaabbb.vm cccddd.vm README.txt uninstall.exe; do
  [ -s "$installed/$file" ] || fail "the installer left out $file"
done
[ -s "$menu" ] || fail "no Start-menu entry"

# Started from its own folder as the Start menu starts it, the game makes its data folder in
# AppData and goes there.
data=$profile/AppData/Roaming/Velmora
(cd "$installed" && exec wine velmora.exe) >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
timeout 120 xdotool search --sync --name '^Velmora$' >/dev/null || fail "no game window"
sleep 2
[ -d "$data" ] || fail "the game made no data folder in Zoë's AppData"

# F12 until a screenshot of the title is in Zoë's pictures, which Wine keeps in HOME.
shots=$HOME/Velmora
latest_shot() { ls -t "$shots"/velmora-*.png 2>/dev/null | head -n 1; }
shot_after_f12() {
  local before
  before=$(latest_shot)
  for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
    xdotool key F12
    sleep 0.5
    local shot
    shot=$(latest_shot)
    if [ -n "$shot" ] && [ "$shot" != "$before" ] && [ "$(stat -c %s "$shot")" -gt 20000 ]; then
      echo "$shot"
      return
    fi
  done
  fail "no screenshot within half a minute"
}
title=$(shot_after_f12)
# What the player saw, kept beside the build to look at: the screenshot and the whole screen.
mkdir -p "$windows/seen"
cp "$title" "$windows/seen/title.png"
import -window root "$windows/seen/screen.png" 2>/dev/null || true

# The title moves, so the screenshot is held to the nearest of the native runner's pictures of
# its first thirty seconds, a sixth of a second apart: a right one is within a few petals of one.
mkdir -p "$work/frames"
frames=()
for frame in $(seq 10 10 1800); do frames+=(--shot "$frame:$work/frames/$frame.png"); done
"$native_runner" --frames 1800 --workdir "$work/frames" "${frames[@]}"
nearest() {
  local best=999999999 difference
  for native in "$work"/frames/*.png; do
    difference=$(compare -metric AE -fuzz 2% "$1" "$native" null: 2>&1 || true)
    difference=${difference%% *}
    [ "${difference%.*}" -lt "$best" ] && best=${difference%.*}
  done
  echo "$best"
}
pixels=$((640 * 480))
difference=$(nearest "$title")
[ "$difference" -lt $((pixels / 50)) ] ||
  fail "the title differs from every native picture of it in $difference pixels or more"
[ "$(convert "$title" -format '%[fx:standard_deviation > 0.05]' info:)" = 1 ] || fail "the title is blank"

# Space on the title starts a new game: the prologue is no picture of the title. Keys are read
# as held at a frame's start, so each is held across a few frames.
press() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
  sleep 0.3
}
press space
sleep 3
prologue=$(shot_after_f12)
cp "$prologue" "$windows/seen/after-space.png"
difference=$(nearest "$prologue")
[ "$difference" -gt $((pixels / 5)) ] || fail "Space did not leave the title"

# After Escape the game waits for any key before it ends.
press Escape
press space
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$game" 2>/dev/null || fail "Escape did not end the game"

# A save in the folder spelt beyond ASCII, named on the command line as Windows spells it: the
# same save as the native runner's.
fixture=$source/tests/fixtures/eeefff.vm
to_save=(--frames 660 --input "$source/tests/golden/continue_to_save_point.input")
cp "$fixture" "$data/eeefff.vm"
cp "$fixture" "$work/native/eeefff.vm"
wine "$windows/velmora-headless.exe" "${to_save[@]}" --workdir 'C:\users\Zoë\AppData\Roaming\Velmora' \
  >"$work/save.log" 2>&1 || fail "the save in Zoë's AppData: $(cat "$work/save.log")"
"$native_runner" "${to_save[@]}" --workdir "$work/native"
! cmp -s "$data/eeefff.vm" "$fixture" || fail "no save written in Zoë's AppData"
cmp "$data/eeefff.vm" "$work/native/eeefff.vm" || fail "the save in Zoë's AppData differs"

# The uninstaller removes what the installer put there, and only that.
wine "$installed/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller"
for _ in $(seq 100); do [ -e "$installed/velmora.exe" ] || break; sleep 0.2; done
[ ! -e "$installed/velmora.exe" ] && [ ! -e "$menu" ] || fail "the uninstaller left the game"
[ -s "$data/eeefff.vm" ] || fail "the uninstaller took the save"
[ -n "$(latest_shot)" ] || fail "the uninstaller took the screenshots"

echo "windows: system tests, the whole story's save and state, the installed game and its save in Zoë's AppData"
