// The program: start-up, the frame loop and shut-down.
#pragma once

// 0 when the kit has started and every file is loaded; the title has not begun. -1 otherwise (the
// kit is shut down again).
int PrepareGame();
// 0 when the kit has started, every file is loaded and the title is ready to open; -1 otherwise
// (the kit is shut down again).
int StartUp();
// One pass of the frame loop; false when the loop ends (window closed or Escape) before drawing.
bool RunFrame();
// Runs the whole program and returns its exit status.
int GameMain();
