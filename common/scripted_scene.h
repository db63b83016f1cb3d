// The clock every scripted scene keeps, and how it runs a script of talk lines on it: numbered
// states, a frame counter, and the frame on which the current state began.
#pragma once

#include <cstdint>
#include <span>

#include "common/line_rules.h"

// The scene's own counters, kept in program-wide values of its own.
struct ScriptClock {
  int32_t* frame;
  int32_t* state;
  int32_t* stateStart;
};

// A state set when the frame counter reaches a frame. The state's start is left as it was: the
// state that follows counts its t from there.
struct FrameTrigger {
  int32_t frame;
  int32_t state;
};

// The state from this frame on.
void EnterState(const ScriptClock& clock, int32_t state);
// Frames since the current state began.
int32_t StateTime(const ScriptClock& clock);
void RunFrameTriggers(const ScriptClock& clock, std::span<const FrameTrigger> triggers);
// Draws the current state's line and, on a press the line allows, enters its next state. Returns
// the line, or null when the state shows none.
const TalkLine* RunTalkLine(const ScriptClock& clock, const TalkLayout& layout,
                            std::span<const TalkLine> script, int input);
