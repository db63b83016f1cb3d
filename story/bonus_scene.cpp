#include "story/bonus_scene.h"

void UpdateBonusScene() {}

void StartBonusScene() {}
