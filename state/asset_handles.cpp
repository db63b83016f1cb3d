/*
 * Defines the handles by expanding the header's asset list again, this time without `extern`.
 */
#include "state/asset_handles.h"

#define SOUND_FILE(handle, file) int handle;
#define PICTURE_SHEET(handles, file, frames, columns, rows, width, height) int handles[frames];
#include "state/asset_list.h"
#undef SOUND_FILE
#undef PICTURE_SHEET

int tileImage[TILE_CODE_COUNT];
