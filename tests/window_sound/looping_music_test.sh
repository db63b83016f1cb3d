#!/usr/bin/env bash
# The window build's music loops without a gap: the game runs under a virtual display with SDL's
# disk audio driver writing what it mixes to a file, faster than real time; the music box plays
# the grounds track, and more than one whole pass of it, its seam included, holds no run of
# silent samples.
# Usage: looping_music_test.sh GAME SOURCE_DIR   (the archives lie beside GAME, as built)
set -euo pipefail
game=$1
source=$2

# 16-bit stereo at 44100 Hz.
readonly FRAME_BYTES=4 RATE=44100
# The grounds track lasts 58.2 s; a minute and a bit holds its seam whatever the start.
readonly LISTEN_SECONDS=63
# 0.7 ms, and many times that at the seam the decoder once left: no track of ours is silent
# this long in the middle.
readonly SILENT_RUN_FRAMES=32

source "$(dirname "$0")/../virtual_display.sh"

start_virtual_display

# A save whose music box lists the grounds track second.
cp "$source/tests/fixtures/finished_field.vm" "$work/eeefff.vm"
capture=$work/sound.raw
# The disk driver waits a millisecond, not a buffer's 23, between buffers. In the sanitizer build
# the window's system libraries keep memory to the end; leaks are the headless runs' to find.
(cd "$work" && exec env HOME="$work" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" \
  SDL_DISKAUDIODELAY=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" 2>"$work/game.log") &
game_pid=$!
pids+=("$game_pid")
timeout 120 xdotool search --sync --name '^Velmora$' >/dev/null || fail "no game window"

# The title's music starts on its first frame; from its second the menu takes keys.
for _ in $(seq 1200); do
  [ -s "$capture" ] && [ "$(tr -d '\0' <"$capture" | head -c 1 | wc -c)" -eq 1 ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
  sleep 0.1
done
press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
  sleep 0.4
}
# Load the save, then to the music box below continue, then down to the grounds track and play.
press Down
press space
press Down
press space
press Down
press z
from=$(stat -c %s "$capture")
until=$((from + LISTEN_SECONDS * RATE * FRAME_BYTES))
for _ in $(seq 1200); do
  [ "$(stat -c %s "$capture")" -ge "$until" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
  sleep 0.1
done
[ "$(stat -c %s "$capture")" -ge "$until" ] || fail "the capture did not reach $LISTEN_SECONDS s"

# From the track's first sound on, the longest run of frames silent in both channels.
longest=$(od -An -v -td2 -w4 -j "$from" -N $((until - from)) "$capture" | awk '
  $1 != 0 || $2 != 0 { started = 1; run = 0; next }
  started { run++; if (run > longest) longest = run }
  END { print started ? longest + 0 : -1 }')
[ "$longest" -ge 0 ] || fail "the grounds track never played"
[ "$longest" -lt "$SILENT_RUN_FRAMES" ] ||
  fail "a run of $longest silent frames while the grounds track looped"
echo "looping music: $LISTEN_SECONDS s of the grounds track, its seam included, the longest silence $longest frames"
