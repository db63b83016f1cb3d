// Which scene runs. Scenes test it to know whether they have already handed over this frame.
#pragma once

#include <cstdint>

constexpr uint32_t SCENE_TITLE = 0;
constexpr uint32_t SCENE_PROLOGUE = 1;
constexpr uint32_t SCENE_FIELD = 2;
constexpr uint32_t SCENE_SECOND_STAGE = 3;
constexpr uint32_t SCENE_CONVERSATION = 4;
constexpr uint32_t SCENE_GAME_OVER = 5;
constexpr uint32_t SCENE_ENDING = 6;
constexpr uint32_t SCENE_MUSIC_BOX = 7;
constexpr uint32_t SCENE_BONUS = 8;

// Written only by the hand-overs; a hand-over takes effect with the next frame.
extern uint32_t currentScene;
