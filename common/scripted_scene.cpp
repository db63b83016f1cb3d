/*
 * Runs a script on counters the scene owns, reached through the clock's pointers; nothing here
 * advances the frame counter.
 */
#include "common/scripted_scene.h"

void EnterState(const ScriptClock& clock, int32_t state) {
  *clock.state = state;
  *clock.stateStart = *clock.frame;
}

int32_t StateTime(const ScriptClock& clock) { return *clock.frame - *clock.stateStart; }

void RunFrameTriggers(const ScriptClock& clock, std::span<const FrameTrigger> triggers) {
  for (const FrameTrigger& trigger : triggers) {
    if (*clock.frame == trigger.frame) *clock.state = trigger.state;
  }
}

const TalkLine* RunTalkLine(const ScriptClock& clock, const TalkLayout& layout,
                            std::span<const TalkLine> script, int input) {
  const TalkLine* line = FindTalkLine(script, *clock.state);
  if (line == nullptr) return nullptr;
  int32_t t = StateTime(clock);
  DrawTalkLine(layout, *line, t);
  // Comes after drawing, so the old line is still shown and returned on the frame of the press,
  // and the next one appears a frame later.
  if (PressAdvances(input, t, line->minimum)) EnterState(clock, line->next);
  return line;
}
