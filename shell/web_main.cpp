// The browser's program: the page loads the game while it shows its start screen, begins it on
// the player's first key or click, and runs its frames from the browser's animation frames.
#include "common/handovers.h"
#include "shell/game_main.h"

extern "C" {

// 0 once every file is loaded; the title has not started yet.
int velmora_load() { return PrepareGame(); }

// The title from its first frame, its music with it.
void velmora_begin() { EnterFirstScene(); }

// One frame; 0 once the game has ended.
int velmora_frame() { return RunFrame() ? 1 : 0; }
}
