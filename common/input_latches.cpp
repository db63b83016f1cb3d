/*
 * Turns held buttons into single presses through shared latches. A latch clears only when its
 * reader runs while the button is up, or when all are released together.
 */
#include "common/input_latches.h"

#include "platform/kit.h"
#include "state/facing.h"

int32_t pad1Latch;
int32_t pad2Latch;
int32_t confirmLatch;
int32_t downLatch;
int32_t upLatch;

void ReleaseAllLatches() {
  pad1Latch = 0;
  pad2Latch = 0;
  confirmLatch = 0;
  downLatch = 0;
  upLatch = 0;
}

int RisingEdge(int input, int bit, int32_t& latch) {
  if ((input & bit) == 0) {
    latch = 0;
    return 0;
  }
  if (latch == 0) {
    latch = 1;
    return 1;
  }
  return 0;
}

int PressedPad1(int input) { return RisingEdge(input, PAD_INPUT_1, pad1Latch); }

// Never clears the latch itself; ConfirmPressed does that on release.
int TakeConfirm() {
  if (confirmLatch != 0) return 0;
  confirmLatch = 1;
  return 1;
}

int ConfirmPressed(int input) {
  if ((input & PAD_INPUT_10) == 0) {
    confirmLatch = 0;
    return 0;
  }
  return TakeConfirm();
}

int PressedFacing(int input) {
  // Indexed by facing, so the order must match the FACING_ values, down first and up last.
  const int directions[] = {PAD_INPUT_DOWN, PAD_INPUT_RIGHT, PAD_INPUT_LEFT, PAD_INPUT_UP};
  for (int facing = FACING_DOWN; facing <= FACING_UP; ++facing) {
    if (input & directions[facing]) return facing;
  }
  return NO_DIRECTION;
}
