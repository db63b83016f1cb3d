#!/usr/bin/env bash
# Records the planned replays in tests/replays afresh with velmora-planner, from the release build.
# Run it only when the game's behaviour changed on purpose, and explain the new replays in the
# commit. Usage: scripts/plan-replays.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh release velmora-planner velmora-data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/field" "$work/story"
cp tests/fixtures/finished_field.vm "$work/field/eeefff.vm"
build/release/velmora-planner field-to-battle --workdir "$work/field" --data build/release \
  --out tests/replays/field_to_battle.txt
build/release/velmora-planner whole-story --workdir "$work/story" --data build/release \
  --out tests/replays/whole_story.txt
