// The forty progress values: what the player has taken and unlocked. They cross scenes, are
// written to the save file at the field's save points and read back by the title's load item.
#pragma once

#include <cstdint>
#include "state/state_values.h"

constexpr int FIELD_ITEM_COUNT = 24;
constexpr int HEART_CONTAINER_COUNT = 5;

// Field items by entry: 0..6 the keys of doors 1..7, 7 and 8 the two keys of door 8, 9 B,
// 10 G, 11 R and 19 D the outfit items, 12..14 the lamps, 15..18 the sight items, 20 the timer
// stop, 21 the revive item, 22 and 23 the two items the second stage uses.
extern int32_t fieldItemTaken[FIELD_ITEM_COUNT];

// The entries of `fieldItemTaken` that rules look at.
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
// The second stage's bubble and tea moves, each with outfit G.
constexpr int BUBBLE_ITEM = 22;
constexpr int TEA_ITEM = 23;
extern int32_t heartTaken[HEART_CONTAINER_COUNT];
extern int32_t heartIconShown[HEART_CONTAINER_COUNT];
extern int32_t gameStarted;
extern int32_t bonusUnlocked;
extern int32_t bonusMusicUnlocked;
extern int32_t endingMusicUnlocked;
extern int32_t battleMusicUnlocked;
extern int32_t officeMusicUnlocked;

// A player with no save: nothing taken, started or unlocked.
void ClearProgress();

// The forty values by name, for the state dump.
extern const StateTable progressStateValues;
