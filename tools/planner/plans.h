// The runs the planner records, each from the title's first frame, as stages that begin with a
// remark in the script.
#pragma once

#include <span>
#include <string>

struct Stage {
  const char* remark;
  bool (*play)();  // false when the stage missed its goal (and said why)
};

// With a save file of a finished field in the work folder: continue, walk to Crleo, skip the talk
// and fight the battle through its first attack into the second.
std::span<const Stage> FieldToBattle();
// A new game to the end: the prologue, the field with every errand, the talk, the battle won, the
// talk after it, the ending, then the bonus scene and the music box.
std::span<const Stage> WholeStory();

// Plays the stages in order; false when one misses its goal. With a script to resume, its input
// is first played again up to the stage whose remark begins with `resumeStage`, and the planning
// goes on from there.
bool PlayStages(std::span<const Stage> stages, const std::string& resumeScript,
                const std::string& resumeStage);
