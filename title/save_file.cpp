/*
 * Defines the save buffer, SAVE_RECORD_SLOTS integers that start as zero.
 */
#include "title/save_file.h"

int32_t saveBuffer[SAVE_RECORD_SLOTS];

void SaveGame() {}

void LoadGame() {}
