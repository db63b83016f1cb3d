/*
 * Converts the progress flags to and from the encoded save record. `ProgressSlot` gives both
 * directions the same slot order, and `saveSlotCodes` the same encoding. Loading decodes and
 * checks the whole record before it touches any progress value, so a rejected file changes
 * nothing.
 */
#include "state/save_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/kit.h"
#include "state/progress.h"

int32_t saveBuffer[SAVE_RECORD_SLOTS];

const SlotCode saveSlotCodes[SAVE_PROGRESS_SLOTS] = {
    {39, 5819}, {39, 8611}, {63, 9715}, {62, 9734}, {18, 348},  {47, 3441}, {43, 9719}, {17, 833},
    {4, 940},   {16, 3453}, {47, 8458}, {7, 4466},  {82, 1124}, {19, 196},  {73, 9580}, {95, 6831},
    {12, 5589}, {17, 3757}, {18, 256},  {95, 3138}, {56, 3435}, {71, 1892}, {87, 8338}, {5, 1028},
    {53, 4652}, {46, 4256}, {74, 9712}, {23, 81},   {15, 161},  {66, 1092}, {43, 1425}, {54, 1335},
    {57, 3240}, {20, 8828}, {58, 723},  {35, 7554}, {55, 9645}, {33, 6759}, {92, 6336}, {69, 9265},
};

// The slot order is part of the file format: reordering it would load old saves into the wrong
// flags. `slot` must be 0..39.
int32_t* ProgressSlot(int slot) {
  if (slot < FIELD_ITEM_COUNT) return &fieldItemTaken[slot];
  if (slot < 34) {
    int heart = (slot - FIELD_ITEM_COUNT) / 2;
    // Heart slots come in pairs, and the first, 24, is even: 24 is `heartTaken[0]`, 25
    // `heartIconShown[0]`, and 33 gives (33 - 24) / 2 = 4, so `heartIconShown[4]`.
    return slot % 2 == 0 ? &heartTaken[heart] : &heartIconShown[heart];
  }
  int32_t* unlocks[] = {&gameStarted,         &bonusUnlocked,       &bonusMusicUnlocked,
                        &endingMusicUnlocked, &battleMusicUnlocked, &officeMusicUnlocked};
  return unlocks[slot - 34];
}

namespace {

constexpr const char* SAVE_FILE = "eeefff.vm";

// Undoes the encoding in reverse order. In slot 0 a flag of 1 is stored as (1 + 5819) * 39 =
// 226980; dividing by 39 gives 5820, and taking off 5819 gives 1.
int32_t Decode(const int32_t* record, int slot) {
  return record[slot] / saveSlotCodes[slot].multiplier - saveSlotCodes[slot].offset;
}

// Only whole records of flags are taken: a short or damaged file could otherwise leave the title
// without a menu layout to show.
bool HoldsOnlyFlags(const int32_t* record) {
  // Slots 40..49 carry no progress and are not checked.
  for (int slot = 0; slot < SAVE_PROGRESS_SLOTS; ++slot) {
    int32_t value = Decode(record, slot);
    if (value != 0 && value != 1) return false;
  }
  return true;
}

// The record's bytes are little-endian whatever the machine.
void ToLittleEndian(const int32_t* record, uint8_t* bytes) {
  for (int slot = 0; slot < SAVE_RECORD_SLOTS; ++slot) {
    // Shifting the unsigned form keeps the bytes well defined for a negative value too.
    auto value = static_cast<uint32_t>(record[slot]);
    for (int byte = 0; byte < 4; ++byte)
      bytes[slot * 4 + byte] = value >> (8 * byte) & 0xff;
  }
}

void FromLittleEndian(const uint8_t* bytes, int32_t* record) {
  for (int slot = 0; slot < SAVE_RECORD_SLOTS; ++slot) {
    uint32_t value = 0;
    for (int byte = 0; byte < 4; ++byte)
      value |= uint32_t(bytes[slot * 4 + byte]) << (8 * byte);
    record[slot] = static_cast<int32_t>(value);
  }
}

void ReportNotLoaded(const char* why) {
  LogLine("the save file %s was not loaded (%s); progress is left as it was", SAVE_FILE, why);
}

}  // namespace

void SaveGame() {
  // The zero fill supplies the unused slots 40..49.
  int32_t record[SAVE_RECORD_SLOTS] = {};
  for (int slot = 0; slot < SAVE_PROGRESS_SLOTS; ++slot) {
    record[slot] =
        (*ProgressSlot(slot) + saveSlotCodes[slot].offset) * saveSlotCodes[slot].multiplier;
  }
  memcpy(saveBuffer, record, sizeof record);

  uint8_t bytes[SAVE_RECORD_SLOTS * 4];
  ToLittleEndian(saveBuffer, bytes);
  // Written so that a crash, a full disk or a power cut never costs the previous save.
  if (ReplaceFileDurably(SAVE_FILE, bytes, sizeof bytes) != 0) {
    LogLine("the game was not saved: cannot write %s (%s); play goes on without saving", SAVE_FILE,
            strerror(errno));
  }
}

void LoadGame() {
  FILE* file = fopen(SAVE_FILE, "rb");
  if (!file) {
    // No file is the usual case before the first save, not a fault worth a line.
    if (errno != ENOENT) ReportNotLoaded(strerror(errno));
    return;
  }
  uint8_t bytes[SAVE_RECORD_SLOTS * 4];
  size_t read = fread(bytes, 1, sizeof bytes, file);
  // The error code is taken before `fclose`, which may change `errno`.
  int readError = ferror(file) ? errno : 0;
  fclose(file);
  // Tested before the length, since a failed read also comes up short and would be reported with
  // the wrong reason.
  if (readError != 0) {
    ReportNotLoaded(strerror(readError));
    return;
  }
  if (read != sizeof bytes) {
    ReportNotLoaded("shorter than a save");
    return;
  }
  int32_t record[SAVE_RECORD_SLOTS];
  FromLittleEndian(bytes, record);
  // Checked on the local record, so a damaged file reaches neither `saveBuffer` nor the progress
  // values.
  if (!HoldsOnlyFlags(record)) {
    ReportNotLoaded("damaged");
    return;
  }
  memcpy(saveBuffer, record, sizeof record);
  for (int slot = 0; slot < SAVE_PROGRESS_SLOTS; ++slot)
    *ProgressSlot(slot) = Decode(saveBuffer, slot);
}
