#include "story/ending_scene.h"

void UpdateEndingScene() {}
