// The runs the planner records, each from the title's first frame.
#pragma once

// With a save file of a finished field in the work folder: continue, walk to Crleo, skip the talk
// and fight the battle through its first attack
// into the second.
bool PlayFieldToBattle();
