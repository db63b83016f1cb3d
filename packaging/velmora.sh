#!/bin/sh
# Starts Velmora in the player's own data folder. The game keeps its save file in the folder it
# runs in; starting it here keeps the save in one place, whatever folder a menu or a terminal
# would have started it from.
set -eu

# Relative base folders are ignored, as the base-directory convention asks.
case "${XDG_DATA_HOME:-}" in
  /*) data_home=$XDG_DATA_HOME ;;
  *)
    if [ -z "${HOME:-}" ]; then
      echo "velmora: neither XDG_DATA_HOME nor HOME is set, so there is no folder for the save file" >&2
      exit 1
    fi
    data_home=$HOME/.local/share
    ;;
esac

folder=$data_home/velmora
if ! mkdir -p "$folder" 2>/dev/null || ! cd "$folder" 2>/dev/null; then
  echo "velmora: cannot use $folder for the save file" >&2
  exit 1
fi
exec "$(dirname "$(readlink -f "$0")")/velmora-game"
