// The office room where Erize meets Crleo: one state machine for the talk before the battle
// (states 0 to 235) and the talk after it (states 250 to 325).
#pragma once

#include <cstdint>

#include "common/room_tiles.h"
#include "state/state_values.h"

constexpr int32_t OFFICE_DOOR_ROW = 14;
constexpr int32_t OFFICE_DOOR_COLUMN = 2;
constexpr int32_t OFFICE_DOOR_CLOSED = 607;
constexpr int32_t OFFICE_DOOR_OPEN = 57;

// Only the door cell ever changes; every entry closes it.
extern int32_t officeRoomMap[ROOM_ROWS][ROOM_COLUMNS];

// Advanced by the frame loop itself, before the scene's handlers run.
extern int32_t conversationFrame;
extern int32_t conversationState;
// The states in which the skip button ends the talk before the battle.
constexpr int32_t FIRST_SKIPPABLE_STATE = 10;
constexpr int32_t LAST_SKIPPABLE_STATE = 224;
// The frame the current state began on; t is conversationFrame minus this.
extern int32_t conversationStateStart;
// Top-left corners of the two 32 x 32 sprites on the screen.
extern int32_t conversationCrleoX;
extern int32_t conversationCrleoY;
extern int32_t conversationErizeX;
extern int32_t conversationErizeY;
extern int32_t conversationErizeImage;

void DrawOfficeRoom();
void UpdateConversationScene();
// The entry from the field: the talk before the battle from its first frame.
void StartPreBattleConversation();
// The entry from the battle: the talk after it, over the battle music turned down.
void StartPostBattleConversation();

extern const StateTable conversationStateValues;
