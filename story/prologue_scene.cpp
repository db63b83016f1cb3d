#include "story/prologue_scene.h"

void DrawPrologueForest() {}

void UpdatePrologueScene() {}

void ResetPrologue() {}
