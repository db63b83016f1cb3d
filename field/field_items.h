// What the heroine takes or opens by standing on a tile: the 24 field items, the heart
// containers, the refill hearts, the doors, the warp, the entries into the office and the hall,
// and the exit to the talk with Crleo.
#pragma once

#include <cstdint>

#include "state/progress.h"

// The entries of `fieldItemTaken` that other rules look at.
constexpr int OUTFIT_B = 9;
constexpr int OUTFIT_G = 10;
constexpr int OUTFIT_R = 11;
constexpr int FIRST_LAMP = 12;
constexpr int SECOND_LAMP = 13;
constexpr int THIRD_LAMP = 14;
constexpr int SIGHT_1 = 15;
constexpr int SIGHT_2 = 16;
constexpr int SIGHT_3 = 17;
constexpr int SIGHT_4 = 18;
constexpr int OUTFIT_D = 19;
constexpr int TIMER_STOP = 20;
constexpr int REVIVE_ITEM = 21;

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

void UpdateFieldItems();
void UpdateHeartContainers();
void UpdateHeartPickups();
void UpdateDoorsAndWarps();

// Every item, container and refill heart back at its place with its picture.
void PlaceFieldItems();
// Writes the closed codes into the eight door cells.
void CloseAllDoors();
