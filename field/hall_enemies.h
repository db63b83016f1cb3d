// Crleo's hall and the shots that stream from him; they run while the heroine is in the hall.
#pragma once

#include "state/state_values.h"

void UpdateHallEnemies();
// Every enemy of the hall at its start, as both resets leave it.
void PutHallEnemiesAtTheirStarts();

extern const StateTable hallStateValues;
