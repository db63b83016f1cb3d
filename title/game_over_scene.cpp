#include "title/game_over_scene.h"

int32_t gameOverFrame;
int32_t gameOverTime;

void UpdateGameOverScene() {}
