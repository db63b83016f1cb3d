// The ending and its staff roll, after the talk that follows the battle.
#pragma once

#include <cstdint>

extern int32_t endingFrame;
// The cut being shown: 1, 5, 10, 15, 20, 25, or 30 for the way back to the title.
extern int32_t endingCut;
// Each cut's own frame counter, from 1 on the cut's first frame.
extern int32_t cut5Frame;
extern int32_t cut10Frame;
extern int32_t cut15Frame;
extern int32_t cut20Frame;
extern int32_t cut25Frame;

void UpdateEndingScene();
// The ending from its first cut.
void StartEnding();
