// The enemies of the office and its hazard floor; they run while the heroine is in the office
// but not in the hall.
#pragma once

#include "state/state_values.h"

void UpdateOfficeEnemies();
// Every enemy of the office at its start, as both resets leave it.
void PutOfficeEnemiesAtTheirStarts();

extern const StateTable officeStateValues;
