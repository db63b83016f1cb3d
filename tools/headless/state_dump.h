// The state dump: every subsystem's named values after a run.
#pragma once

#include <cstdio>

#include "state/state_values.h"

// One "name value" line per value, arrays as "name[i] value", record fields as
// "name[i].field value", decimals with six places.
void WriteStateTable(FILE* out, StateTable table);
// Every subsystem's table, in the dump's order.
void WriteStateDump(FILE* out);
