/*
 * Holds the shared scene number, which starts as 0, `SCENE_TITLE`.
 */
#include "state/current_scene.h"

uint32_t currentScene;
