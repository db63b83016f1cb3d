// The scene number and the frame loop's dispatch.
#pragma once

#include <cstdint>
#include "state/state_values.h"

constexpr uint32_t SCENE_TITLE = 0;
constexpr uint32_t SCENE_PROLOGUE = 1;
constexpr uint32_t SCENE_FIELD = 2;
constexpr uint32_t SCENE_SECOND_STAGE = 3;
constexpr uint32_t SCENE_CONVERSATION = 4;
constexpr uint32_t SCENE_GAME_OVER = 5;
constexpr uint32_t SCENE_ENDING = 6;
constexpr uint32_t SCENE_MUSIC_BOX = 7;
constexpr uint32_t SCENE_BONUS = 8;

// Written only by scene handlers; a hand-over takes effect with the next frame.
extern uint32_t currentScene;
// Advanced by the frame loop itself before the prologue's and the conversation's handlers.
extern int32_t prologueFrame;
extern int32_t conversationFrame;

// Runs the handlers of the current scene for one frame.
void DispatchScene();

// The scene number, the loop's counters and the latches by name, for the state dump.
extern const StateTable shellStateValues;
