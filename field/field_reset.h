// The two ways into the field: a new game after the prologue, and continue from the title.
#pragma once

void ResetFieldForNewGame();
void ResetFieldForContinue();
