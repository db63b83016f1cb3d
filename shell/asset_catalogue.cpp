/*
 * Builds both tables from one list, state/asset_list.h, included twice: on each pass one macro
 * emits a row and the other nothing, so each table keeps the list's order.
 */
#include "shell/asset_catalogue.h"

#include "state/asset_handles.h"

#define SOUND_FILE(handle, file) {file, &(handle)},
#define PICTURE_SHEET(handles, file, frames, columns, rows, width, height)
const SoundFile soundFiles[SOUND_FILE_COUNT] = {
#include "state/asset_list.h"
};
#undef SOUND_FILE
#undef PICTURE_SHEET

#define SOUND_FILE(handle, file)
#define PICTURE_SHEET(handles, file, frames, columns, rows, width, height) \
  {file, frames, columns, rows, width, height, handles},
const PictureSheet pictureSheets[PICTURE_SHEET_COUNT] = {
#include "state/asset_list.h"
};
#undef SOUND_FILE
#undef PICTURE_SHEET
