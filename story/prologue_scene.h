#pragma once

void DrawPrologueForest();
void UpdatePrologueScene();
