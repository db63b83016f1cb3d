#pragma once

void DrawPrologueForest();
void UpdatePrologueScene();
// Puts the prologue at its first frame.
void ResetPrologue();
