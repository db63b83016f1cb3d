// The save file "eeefff.vm": the forty progress values, encoded, in 50 little-endian integers.
#pragma once

#include <cstdint>

constexpr int SAVE_RECORD_SLOTS = 50;
// Slots 0..39 hold the progress values; the rest are written as 0 and never read.
constexpr int SAVE_PROGRESS_SLOTS = 40;
extern int32_t saveBuffer[SAVE_RECORD_SLOTS];

// Each progress slot is stored as (value + offset) * multiplier. Every save file already written
// depends on these pairs: they can never change.
struct SlotCode {
  int32_t multiplier;
  int32_t offset;
};
extern const SlotCode saveSlotCodes[SAVE_PROGRESS_SLOTS];

// The progress value kept in slot 0..39: the items, then the hearts taken and shown in turn,
// then the unlocks.
int32_t* ProgressSlot(int slot);

// Writes the progress values to the save file, or through it to the file it links to; a save that
// cannot be written is skipped with a line in the kit's log, and the previous file is kept whole.
void SaveGame();
// Replaces the progress values with the save file's; changes nothing when there is no
// file, and changes nothing but logs a line when it is unreadable (a folder, say), short or
// damaged.
void LoadGame();
