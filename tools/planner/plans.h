// The runs the planner records, each from the title's first frame.
#pragma once

// With a save file of a finished field in the work folder: continue, walk to Crleo, skip the talk
// and fight the battle through its first attack
// into the second.
bool PlayFieldToBattle();

// A new game to the end: the prologue, the field with every errand, the talk, the battle won, the
// talk after it, the ending, then the bonus scene and the music box.
bool PlayWholeStory();
