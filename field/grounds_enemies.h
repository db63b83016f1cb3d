// The enemies of the grounds; they run while the heroine is outdoors.
#pragma once

#include "state/state_values.h"

void UpdateGroundsEnemies();
// Every enemy of the grounds at its start, as both resets leave it.
void PutGroundsEnemiesAtTheirStarts();

extern const StateTable groundsStateValues;
