// The program-wide values a state dump shows, by name.
#pragma once

#include <cstdint>
#include <cstdio>

struct StateValue {
  const char* name;
  const int32_t* value;
  int count;  // 1 for a single value; more for an array, shown as name[i]
};

extern const StateValue stateValues[];
extern const int STATE_VALUE_COUNT;

// One "name value" line per value, arrays as "name[i] value".
void WriteStateValues(FILE* out);
