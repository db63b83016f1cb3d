/*
 * Runs what the heroine can pick up or pass through on the field, by comparing her position with
 * items, hearts, doors, the warp and the exit on each update. PlaceFieldItems and CloseAllDoors
 * set up the arrays and map cells that the updates then change. The taken flags tie the parts
 * together: UpdateFieldItems sets them, and they decide which hidden things are drawn, which doors
 * open and whether the warp works. Door state has no record of its own but the code in the door's
 * map cell.
 */
#include "field/field_items.h"

#include <algorithm>

#include "common/handovers.h"
#include "field/area_title_cards.h"
#include "field/field_map.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"

FieldItem fieldItems[FIELD_ITEM_COUNT];
FieldItem heartContainers[HEART_CONTAINER_COUNT];
RefillHeart refillHearts[REFILL_HEART_COUNT];

// A row's index is the item's identity: the same number indexes fieldItems and fieldItemTaken, and
// doors and hidden items refer to it, so rows cannot be reordered or inserted on their own.
const FieldItemStart fieldItemStarts[FIELD_ITEM_COUNT] = {
    {448, 416, kagiPic, 0, &bgmGetitemSound, ALWAYS_SHOWN, 0},           // 0 key of door 1
    {608, 32, kagiPic, 1, &bgmGetitemSound, SIGHT_1, 0},                 // 1 key of door 2
    {704, 448, kagiPic, 2, &bgmGetitemSound, ALWAYS_SHOWN, 0},           // 2 key of door 3
    {992, 416, kagiPic, 3, &bgmGetitemSound, SIGHT_2, 0},                // 3 key of door 4
    {1472, 1152, kagiPic, 4, &bgmGetitemSound, ALWAYS_SHOWN, 0},         // 4 key of door 5
    {1216, 544, kagiPic, 5, &bgmGetitemSound, ALWAYS_SHOWN, 0},          // 5 key of door 6
    {896, 1216, kagiPic, 6, &bgmGetitemSound, ALWAYS_SHOWN, 0},          // 6 key of door 7
    {768, 1280, kagiPic, 7, &bgmGetitemSound, SIGHT_4, 0},               // 7 first key of door 8
    {1632, 576, kagiPic, 8, &bgmGetitemSound, ALWAYS_SHOWN, 0},          // 8 second key of door 8
    {96, 352, kagiPic, 9, &bgmGetitem4Sound, SIGHT_1, 0},                // 9 outfit B
    {768, 1216, kagiPic, 10, &bgmGetitem4Sound, SIGHT_4, 0},             // 10 outfit G
    {1056, 1216, kagiPic, 11, &bgmGetitem4Sound, ALWAYS_SHOWN, 0},       // 11 outfit R
    {160, 640, kagiPic, 12, &bgmGetitemSound, ALWAYS_SHOWN, 0},          // 12 first lamp
    {672, 1024, kagiPic, 13, &bgmGetitemSound, SIGHT_3, 0},              // 13 second lamp
    {1216, 960, kagiPic, 14, &bgmGetitemSound, ALWAYS_SHOWN, 0},         // 14 third lamp
    {608, 128, hartmegusuriPic, 5, &bgmGetitemSound, ALWAYS_SHOWN, 0},   // 15 sight 1
    {640, 800, hartmegusuriPic, 6, &bgmGetitemSound, ALWAYS_SHOWN, 0},   // 16 sight 2
    {32, 1280, hartmegusuriPic, 7, &bgmGetitemSound, ALWAYS_SHOWN, 0},   // 17 sight 3
    {960, 1216, hartmegusuriPic, 8, &bgmGetitemSound, ALWAYS_SHOWN, 0},  // 18 sight 4
    {800, 416, hartmegusuriPic, 9, &bgmGetitem4Sound, SIGHT_2, 0},       // 19 outfit D
    {1696, 1152, hartmegusuriPic, 12, &bgmGetitemSound, SIGHT_4, 0},     // 20 timer stop
    {896, 704, hartmegusuriPic, 13, &bgmGetitemSound, ALWAYS_SHOWN, 0},  // 21 revive item
    {1440, 768, hartmegusuriPic, 10, &bgmGetitemSound, SIGHT_4, 1},      // 22
    {352, 1088, hartmegusuriPic, 11, &bgmGetitemSound, SIGHT_4, 1},      // 23
};

const Spot heartContainerStarts[HEART_CONTAINER_COUNT] = {
    {160, 384}, {896, 128}, {768, 288}, {576, 1024}, {544, 1280},
};

const RefillHeartStart refillHeartStarts[REFILL_HEART_COUNT] = {
    {448, 288, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {160, 32, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {640, 640, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {512, 704, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {96, 384, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {992, 640, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {96, 1024, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {320, 1152, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {608, 1152, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {672, 960, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {1216, 1024, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {1824, 1024, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {1568, 576, 2, 15, &bgmShartSound, ALWAYS_SHOWN},
    {640, 32, 8, 14, &bgmLhartSound, ALWAYS_SHOWN},
    {928, 416, 8, 14, &bgmLhartSound, ALWAYS_SHOWN},
    {1280, 1152, 8, 14, &bgmLhartSound, SIGHT_4},
    {1280, 608, 8, 14, &bgmLhartSound, ALWAYS_SHOWN},
};

namespace {

constexpr int OFFICE_DOOR = 3;
constexpr int HALL_DOOR = 7;
// Just inside the office door and the hall door.
constexpr int OFFICE_ENTRY_ROW = 30, OFFICE_ENTRY_COLUMN = 10;
constexpr int HALL_ENTRY_ROW = 12, HALL_ENTRY_COLUMN = 40;

constexpr int OFFICE_MUSIC_VOLUME = 153;
constexpr int HALL_MUSIC_VOLUME = 191;

// Taken things stay in their arrays and are still drawn, with tile 0 in place of their own
// picture.
int EmptyPicture() { return tileImage[0]; }

// An exact pixel match: one pixel off the spot does not count.
bool PlayerOn(int x, int y) { return playerX == x && playerY == y; }

// Looser than PlayerOn: any position within the tile counts, so with 32-pixel tiles y 960 to 991
// is row 30.
bool PlayerTileIs(int row, int column) {
  return playerY / TILE_SIZE == row && playerX / TILE_SIZE == column;
}

// ALWAYS_SHOWN is tested first so that it is never used as an index.
bool Shown(int shownBy) { return shownBy == ALWAYS_SHOWN || fieldItemTaken[shownBy] == 1; }

// Returns the live map cell, so assigning to the result changes the map.
int32_t& DoorCell(int door) { return fieldMap[DOORS[door].row][DOORS[door].column]; }

void OpenDoorsFromTrigger(int firstDoor, int lastDoor) {
  for (int door = firstDoor; door <= lastDoor; ++door) {
    const Door& d = DOORS[door];
    if (!DoorKeysOwned(d) || !PlayerTileIs(d.triggerRow, d.triggerColumn)) continue;
    // The trigger holds on every update while she stands there; asking for the closed code first
    // keeps the sound to the moment of opening.
    if (DoorCell(door) == CLOSED_DOOR + door) PlaySoundMem(bgmDoorSound, DX_PLAYTYPE_BACK);
    DoorCell(door) = OPEN_DOOR + door;
  }
}

// Each area's music starts from the top on the way in, also where it was playing already.
void SwitchAreaMusic(int stopped, int started, int volume) {
  StopSoundMem(stopped);
  PlaySoundMem(started, DX_PLAYTYPE_LOOP);
  ChangeVolumeSoundMem(volume, started);
}

// Runs on each update she spends on the entry tile. The inOffice test keeps the music from
// restarting every time, and the other assignments can be repeated without effect.
void EnterOffice() {
  DoorCell(OFFICE_DOOR) = CLOSED_DOOR + OFFICE_DOOR;
  if (inOffice == 0) SwitchAreaMusic(vmFieldBgmSound, vmCompanyBgmSound, OFFICE_MUSIC_VOLUME);
  inOffice = 1;
  officeMusicUnlocked = 1;
}

void TakeWarp() {
  if (fieldItemTaken[OUTFIT_G] != 1 || !PlayerOn(WARP.x, WARP.y)) return;
  PlaySoundMem(bgmShartSound, DX_PLAYTYPE_BACK);
  playerX = WARP_TARGET.x;
  playerY = WARP_TARGET.y;
  EnterOffice();
}

// Only the way through the door announces the office with the door's sound and a title card.
void PassOfficeDoor() {
  if (!PlayerTileIs(OFFICE_ENTRY_ROW, OFFICE_ENTRY_COLUMN)) return;
  // This must look at the door before EnterOffice shuts it. On the next update the cell holds the
  // closed code, so neither sound nor card repeats.
  if (DoorCell(OFFICE_DOOR) == OPEN_DOOR + OFFICE_DOOR) {
    PlaySoundMem(bgmDoorSound, DX_PLAYTYPE_BACK);
    StartOfficeTitleCard();
  }
  EnterOffice();
}

void PassHallDoor() {
  if (!PlayerTileIs(HALL_ENTRY_ROW, HALL_ENTRY_COLUMN)) return;
  // As at the office door, the sound depends on the code that the next line overwrites.
  if (DoorCell(HALL_DOOR) == OPEN_DOOR + HALL_DOOR) PlaySoundMem(bgmDoorSound, DX_PLAYTYPE_BACK);
  DoorCell(HALL_DOOR) = CLOSED_DOOR + HALL_DOOR;
  if (inHall == 0) SwitchAreaMusic(vmCompanyBgmSound, vmCompanyBgmSound, HALL_MUSIC_VOLUME);
  inHall = 1;
}

void LeaveAtCrleo() {
  for (const Tile& tile : exitTiles) {
    if (PlayerTileIs(tile.row, tile.column)) {
      HandOverFieldToConversation();
      return;
    }
  }
}

}  // namespace

bool DoorKeysOwned(const Door& door) {
  // Both keys are needed where a door has two; NO_SECOND_KEY is ruled out before it could serve as
  // an index.
  return fieldItemTaken[door.key] == 1 &&
         (door.secondKey == NO_SECOND_KEY || fieldItemTaken[door.secondKey] == 1);
}

void UpdateFieldItems() {
  for (int i = 0; i < FIELD_ITEM_COUNT; ++i) {
    const FieldItemStart& start = fieldItemStarts[i];
    FieldItem& item = fieldItems[i];
    bool shown = Shown(start.shownBy);
    // Items 22 and 23 cannot be picked up before their sight is owned. Other hidden items can be
    // taken unseen: they are just not drawn.
    if (start.onlyTakenSeen == 1 && !shown) continue;
    if (PlayerOn(item.x, item.y)) {
      // Apart from the revive item, a taken item keeps its position, so this branch runs again
      // whenever she stands there; the flag keeps the sound to the first time.
      if (fieldItemTaken[i] == 0) PlaySoundMem(*start.cue, DX_PLAYTYPE_BACK);
      fieldItemTaken[i] = 1;
      item.picture = EmptyPicture();
      // Used up on a revive, it must not be taken again before the next reset.
      if (i == REVIVE_ITEM) item.x = PARKED;
    } else if (fieldItemTaken[i] == 1) {
      // PlaceFieldItems restores the pictures but leaves the flags alone, so items already taken
      // are blanked again here.
      item.picture = EmptyPicture();
    }
    if (shown) DrawGraph(item.x - cameraX, item.y - cameraY, item.picture, TRUE);
  }
}

void UpdateHeartContainers() {
  int taken = 0;
  for (int k = 0; k < HEART_CONTAINER_COUNT; ++k) {
    FieldItem& container = heartContainers[k];
    if (PlayerOn(container.x, container.y)) {
      if (heartTaken[k] == 0) PlaySoundMem(bgmGetitemSound, DX_PLAYTYPE_BACK);
      heartTaken[k] = 1;
      heartIconShown[k] = 1;
    }
    // Tests the flag, not the touch, so containers taken earlier are also put away again after
    // PlaceFieldItems has set them out.
    if (heartTaken[k] == 1) {
      container.picture = EmptyPicture();
      container.x = PARKED;
      container.y = PARKED;
    }
    DrawGraph(container.x - cameraX, container.y - cameraY, container.picture, TRUE);
  }
  for (int k = 0; k < HEART_CONTAINER_COUNT; ++k)
    taken += heartTaken[k];
  // Counted afresh on each update, so it always agrees with the flags: none taken gives 6, three
  // give 12.
  maxLife = 6 + 2 * taken;
}

void UpdateHeartPickups() {
  for (int i = 0; i < REFILL_HEART_COUNT; ++i) {
    const RefillHeartStart& start = refillHeartStarts[i];
    RefillHeart& heart = refillHearts[i];
    // Being hidden does not prevent the pickup, and a heart is used up even at full life.
    if (PlayerOn(heart.x, heart.y)) {
      PlaySoundMem(*start.cue, DX_PLAYTYPE_BACK);
      heart.picture = EmptyPicture();
      // Hearts have no taken flag. Parking x alone is enough to stop another pickup, and lasts
      // until PlaceFieldItems puts the heart back.
      heart.x = PARKED;
      // Capped by the latest maxLife: life 5 plus a gain of 2 under a maximum of 6 gives 6.
      life = std::min(life + start.gain, maxLife);
    }
    if (Shown(start.shownBy)) DrawGraph(heart.x - cameraX, heart.y - cameraY, heart.picture, TRUE);
  }
}

// The warp comes before the office and hall checks, so these already see the position it sets. The
// exit comes last, after all door changes of this update.
void UpdateDoorsAndWarps() {
  OpenDoorsFromTrigger(0, OFFICE_DOOR);
  TakeWarp();
  PassOfficeDoor();
  PassHallDoor();
  OpenDoorsFromTrigger(OFFICE_DOOR + 1, HALL_DOOR);
  LeaveAtCrleo();
}

// Undoes all parking and restores every picture, but touches neither the taken flags nor the
// doors.
void PlaceFieldItems() {
  for (int i = 0; i < FIELD_ITEM_COUNT; ++i) {
    const FieldItemStart& start = fieldItemStarts[i];
    fieldItems[i] = {start.x, start.y, start.sheet[start.frame]};
  }
  for (int k = 0; k < HEART_CONTAINER_COUNT; ++k) {
    heartContainers[k] = {heartContainerStarts[k].x, heartContainerStarts[k].y, hartmegusuriPic[k]};
  }
  for (int i = 0; i < REFILL_HEART_COUNT; ++i) {
    const RefillHeartStart& start = refillHeartStarts[i];
    refillHearts[i] = {start.x, start.y, hartmegusuriPic[start.frame]};
  }
}

// Each door has its own closed code, CLOSED_DOOR plus its index, which OpenDoorsFromTrigger looks
// for when it decides on the sound.
void CloseAllDoors() {
  for (int door = 0; door < DOOR_COUNT; ++door)
    DoorCell(door) = CLOSED_DOOR + door;
}
