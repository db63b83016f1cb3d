// Drawing rules every scene shares.
#pragma once

// The step picture 0..3 of a four-picture cycle of 32 frames (or pixels), each held for 8: the
// walk of every sprite sheet, and the collapse on the death sheet.
inline int WalkStep(int counter) { return counter % 32 / 8; }

// One picture faded by `alpha` (values outside 0..255 act as the nearest end), blending off
// again right after it.
void DrawGraphFaded(int x, int y, int handle, int alpha);
// The same for a picture centred at (x, y) and scaled, unturned, as `DrawRotaGraph` draws it.
void DrawRotaGraphFaded(int x, int y, double scale, int handle, int alpha);
// An area's title card: it fades in for 30 frames while sliding 90 pixels right, stands for 70,
// then fades out sliding on; `t` runs 1..130.
void DrawTitleCard(int picture, int t);
