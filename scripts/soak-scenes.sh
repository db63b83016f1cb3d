#!/usr/bin/env bash
# Soaks every scene on the sanitizer build: seeded random play from the title and from each soak
# point along the whole-story replay in turn (the hall, the talk, the battle's eight attacks and
# its finale, the talk after it, the ending, the bonus scene, the music box), each its own run,
# then one report summed over them all: frames and visits per scene, hand-overs, and each run's
# memory at its first and last minute. Any run that fails (a sanitizer's report, a non-zero exit,
# memory still growing after its first minute) fails the whole.
# Usage: scripts/soak-scenes.sh [--seed S] [--runs R] [--runner PATH] [--out DIR] FRAMES_EACH [POINT...]
#   FRAMES_EACH  frames of random play per run (3600 is a minute; the memory is judged from two)
#   --runs R     runs from each point, with seeds S, S+1, ... (default 1): a run that falls in the
#                battle plays on through the game over and the field, so more runs, more battle
#   POINT        title or a soak point's name; all of them when none is named
# An hour of every scene: scripts/soak-scenes.sh --runs 2 7200
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seed=1
runs=1
runner=$root/build/check/velmora-headless
out=$root/build/check/soak-scenes
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --runner) runner=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) break ;;
  esac
done
frames=${1:?"usage: scripts/soak-scenes.sh [--seed S] [--runs R] [--runner PATH] [--out DIR] FRAMES_EACH [POINT...]"}
shift
points=("$@")
if [ ${#points[@]} -eq 0 ]; then
  # The points in the order the story reaches them, as the runner's table lists them.
  mapfile -t points < <(sed -nE 's/^ *\{"([a-z0-9-]+)", .*/\1/p' tools/headless/soak.cpp)
  points=(title "${points[@]}")
fi

[ -x "$runner" ] || scripts/setup.sh check velmora-headless
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/content/system_leaks.supp:print_suppressions=0}

rm -rf "$out"
mkdir -p "$out"
failed=()
for point in "${points[@]}"; do
  from=()
  [ "$point" = title ] || from=(--soak-from "$root/tests/replays/whole_story.txt:$point")
  for ((run = seed; run < seed + runs; run++)); do
    name=$point-$run
    mkdir -p "$out/$name"
    if ! "$runner" --soak "$run" "${from[@]}" --frames "$frames" --workdir "$out/$name" \
      >/dev/null 2>"$out/$name.txt" || grep -qE 'Sanitizer|runtime error' "$out/$name.txt"; then
      failed+=("$name")
    fi
  done
done

# One report over every run.
awk -v points="${points[*]}" '
  function after(text, mark) { return substr(text, index(text, mark) + length(mark)) }
  /^soak: scene / { line = after($0, "soak: scene "); scene = substr(line, 1, index(line, ":") - 1)
                    split(after(line, ": "), counts, " ")
                    frames[scene] += counts[1]; visits[scene] += counts[3] }
  /^soak: hand-over / { line = after($0, "soak: hand-over "); pair = substr(line, 1, index(line, ":") - 1)
                        handovers[pair] += after(line, ": ") }
  /^soak: resident kB every/ { n = split(after($0, "frames:"), kb, " ")
                               if (n > 0) memory[FILENAME] = kb[1] " kB after the first minute, " kb[n] " kB at the last" }
  /^soak: memory / { verdict[FILENAME] = $3 }
  /^soak: too short/ { verdict[FILENAME] = "too short to judge" }
  END {
    total = 0
    for (scene in frames) total += frames[scene]
    printf "soak-scenes: %d frames, from %s\n", total, points
    for (scene in frames) printf "soak-scenes: scene %s: %d frames, %d visits\n", scene, frames[scene], visits[scene] | "sort"
    close("sort")
    for (pair in handovers) printf "soak-scenes: hand-over %s: %d\n", pair, handovers[pair] | "sort"
    close("sort")
    for (run in memory) { name = run; sub(/.*\//, "", name); sub(/\.txt$/, "", name)
                          printf "soak-scenes: memory from %s: %s, %s\n", name, memory[run], verdict[run] | "sort" }
  }' "$out"/*.txt | tee "$out/summary.txt"
if [ ${#failed[@]} -gt 0 ]; then
  echo "soak-scenes: FAILED from ${failed[*]}; the reports are in $out" >&2
  exit 1
fi
