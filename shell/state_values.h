// The program-wide values a state dump shows, by name. Each subsystem keeps its own table next
// to its state; the dump walks them all.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

struct StateValue {
  const char* name;
  const int32_t* value;
  int count;  // 1 for a single value; more for an array, shown as name[i]
};

using StateTable = std::span<const StateValue>;

extern const StateTable shellStateValues;
extern const StateTable progressStateValues;
extern const StateTable titleStateValues;
extern const StateTable fieldStateValues;
extern const StateTable conversationStateValues, prologueStateValues;

// One "name value" line per value, arrays as "name[i] value".
void WriteStateValues(FILE* out);
