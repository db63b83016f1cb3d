// The two ways into the field: a new game after the prologue, and continue from the title.
#pragma once

#include <cstdint>

// 1 when the last run began from the title's continue entry; the bonus scene reads it.
extern int32_t continuedRun;

void ResetFieldForNewGame();
void ResetFieldForContinue();
