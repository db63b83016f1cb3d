#include "title/game_over_scene.h"

void UpdateGameOverScene() {}
