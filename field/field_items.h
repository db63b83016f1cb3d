// What the heroine takes or opens by standing on a tile: the 24 field items, the heart
// containers, the refill hearts, the doors, the warp, the entries into the office and the hall,
// and the exit to the talk with Crleo.
#pragma once

#include <cstdint>

#include "state/progress.h"

// Taken or spent things are parked here, far outside the map.
constexpr int PARKED = -10000;

struct FieldItem {
  int32_t x, y;
  int32_t picture;
};
extern FieldItem fieldItems[FIELD_ITEM_COUNT];

extern FieldItem heartContainers[HEART_CONTAINER_COUNT];

struct RefillHeart {
  int32_t x, y;
  int32_t picture;
};
constexpr int REFILL_HEART_COUNT = 17;
extern RefillHeart refillHearts[REFILL_HEART_COUNT];

// A `shownBy` for things drawn without any sight item.
constexpr int ALWAYS_SHOWN = -1;

// Where each item lies at a reset, how it looks and sounds, and what makes it visible.
struct FieldItemStart {
  int32_t x, y;
  const int* sheet;
  int32_t frame;
  const int* cue;
  int32_t shownBy;        // the sight item that makes it visible, or ALWAYS_SHOWN
  int32_t onlyTakenSeen;  // 1: untouchable until it is shown
};
extern const FieldItemStart fieldItemStarts[FIELD_ITEM_COUNT];

struct Spot {
  int32_t x, y;
};
// Their pictures are frames 0 to 4 of "hartmegusuri.png" in this order.
extern const Spot heartContainerStarts[HEART_CONTAINER_COUNT];

struct RefillHeartStart {
  int32_t x, y;
  int32_t gain;
  int32_t frame;  // of "hartmegusuri.png"
  const int* cue;
  int32_t shownBy;
};
extern const RefillHeartStart refillHeartStarts[REFILL_HEART_COUNT];

// A door is the map cell (row, column) holding 600 + its index when closed and 50 + its index
// when open; it opens while the heroine's tile is the trigger tile and its keys are owned.
struct Door {
  int row, column;
  int key, secondKey;  // secondKey is NO_SECOND_KEY for the doors with one key
  int triggerRow, triggerColumn;
};
constexpr int NO_SECOND_KEY = -1;
constexpr int DOOR_COUNT = 8;
constexpr int CLOSED_DOOR = 600;
constexpr int OPEN_DOOR = 50;
constexpr Door DOORS[DOOR_COUNT] = {
    // cell     keys               trigger tile
    {3, 5, 0, NO_SECOND_KEY, 4, 5},      // door 1
    {13, 3, 1, NO_SECOND_KEY, 13, 2},    // door 2
    {12, 32, 2, NO_SECOND_KEY, 12, 33},  // door 3
    {29, 10, 3, NO_SECOND_KEY, 28, 10},  // door 4, into the office
    {37, 21, 4, NO_SECOND_KEY, 36, 21},  // door 5
    {41, 25, 5, NO_SECOND_KEY, 42, 25},  // door 6
    {28, 57, 6, NO_SECOND_KEY, 29, 57},  // door 7
    {14, 40, 7, 8, 15, 40},              // door 8, into the hall
};

bool DoorKeysOwned(const Door& door);

// With outfit G the warp tile carries her to its target in the office.
constexpr Spot WARP = {736, 640};
constexpr Spot WARP_TARGET = {1824, 928};

struct Tile {
  int row, column;
};
// The free tiles around Crleo at (7, 56), and the solid cell beside him.
constexpr Tile exitTiles[] = {{7, 54}, {6, 56}, {7, 57}, {8, 56}};

void UpdateFieldItems();
void UpdateHeartContainers();
void UpdateHeartPickups();
void UpdateDoorsAndWarps();

// Every item, container and refill heart back at its place with its picture.
void PlaceFieldItems();
// Writes the closed codes into the eight door cells.
void CloseAllDoors();
