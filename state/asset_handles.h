// Picture and sound handles, one per sound file and one array per picture sheet, filled once at
// start-up and read by every scene. Named after their files.
#pragma once

// The arguments are the names being declared, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SOUND_FILE(handle, file) extern int handle;
#define PICTURE_SHEET(handles, file, frames, columns, rows, width, height) \
  extern int handles[frames];
// NOLINTEND(bugprone-macro-parentheses)
#include "state/asset_list.h"
#undef SOUND_FILE
#undef PICTURE_SHEET

// The picture of each tile code; 0 is the empty picture.
constexpr int TILE_CODE_COUNT = 1000;
extern int tileImage[TILE_CODE_COUNT];
