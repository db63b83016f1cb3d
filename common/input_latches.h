// One-frame events made from held buttons. Each latch is shared by every scene that uses its
// button and only the button's release clears it, so a press acts once, wherever it lands.
#pragma once

#include <cstdint>

extern int32_t pad1Latch;
extern int32_t pad2Latch;
extern int32_t confirmLatch;
extern int32_t downLatch;
extern int32_t upLatch;

// As if every button had just been released: the next press of each acts.
void ReleaseAllLatches();
// 1 on the first frame `bit` is down in `input`, else 0; `latch` remembers the press.
int RisingEdge(int input, int bit, int32_t& latch);
// RisingEdge of PAD_INPUT_1 on `pad1Latch`.
int PressedPad1(int input);
// 1 if `confirmLatch` was clear (and sets it); the caller has seen PAD_INPUT_10 down this frame.
int TakeConfirm();
// The one-shot confirm every scene uses: 1 on the first frame PAD_INPUT_10 is down in `input`,
// and `confirmLatch` cleared while it is up.
int ConfirmPressed(int input);

constexpr int NO_DIRECTION = -1;
// The first of down, right, left and up held in `input`, as a facing; the earlier wins a tie.
int PressedFacing(int input);
