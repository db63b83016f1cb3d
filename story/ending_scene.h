// The ending and its staff roll, after the talk that follows the battle: six picture cuts on one
// timeline of 8763 frames, the staff names coming in over them, then back to the title.
#pragma once

#include <cstdint>

#include "common/timed_frames.h"
#include "state/state_values.h"

extern int32_t endingFrame;
// The cut being shown: 1, 5, 10, 15, 20, 25, or 30 for the way back to the title.
extern int32_t endingCut;
// Each cut's own frame counter, from 1 on the cut's first frame.
extern int32_t cut5Frame;
extern int32_t cut10Frame;
extern int32_t cut15Frame;
extern int32_t cut20Frame;
extern int32_t cut25Frame;

void UpdateEndingScene();
// The ending from its first cut.
void StartEnding();

// The ending frame on which each cut begins.
struct CutStart {
  int32_t frame;
  int32_t cut;
};
constexpr int ENDING_CUT_START_COUNT = 6;
extern const CutStart endingCutStarts[ENDING_CUT_START_COUNT];

// A picture's top-left corner at its place, or its centre there, scaled.
enum Placing { TOP_LEFT, CENTRED };

// A bubble of the first cut: y = y0 - endingFrame / slowness.
struct RisingBubble {
  Placing drawn;
  int32_t x, y0, slowness;
  double scale;  // for centred bubbles only
  int32_t frame;
};
constexpr int ENDING_BUBBLE_COUNT = 16;
extern const RisingBubble endingBubbles[ENDING_BUBBLE_COUNT];

// How a staff picture comes in from its cut's frame `from` on.
enum Entrance {
  ZOOM_IN,        // from 4 times its size down to its own over 30 frames, fading in 8 a frame
  FADE_IN,        // at its own size, fading in 5 a frame over 50 frames
  QUICK_FADE_IN,  // at its own size, fading in 8 a frame over 50 frames
  STANDING,       // plainly, from the first frame
};

// A staff picture, centred at (x, y) once it has come in.
struct StaffName {
  const int* sheet;
  int32_t frame;
  Entrance entrance;
  int32_t from;
  int32_t x, y;
  double scale;
};
constexpr int CUT5_STAFF_COUNT = 3;
extern const StaffName cut5Staff[CUT5_STAFF_COUNT];
constexpr int CUT10_STAFF_COUNT = 2;
extern const StaffName cut10Staff[CUT10_STAFF_COUNT];
constexpr int CUT15_STAFF_COUNT = 5;
extern const StaffName cut15Staff[CUT15_STAFF_COUNT];
constexpr int CUT20_STAFF_COUNT = 5;
extern const StaffName cut20Staff[CUT20_STAFF_COUNT];
constexpr int CUT25_STAFF_COUNT = 3;
extern const StaffName cut25Staff[CUT25_STAFF_COUNT];

// A sprite on a stretch of a looping path: from `first` to `last` of the loop's time t it shows
// its sheet's row `row`, stepping if `steps` (still on the row's first picture if not), at
// base + perFrame * t along the path.
struct Stretch {
  int32_t first, last;
  int32_t row;
  bool steps;
  int32_t base, perFrame;
};
// The walker along the top of the parade, by x, and Erize's hops, by y.
constexpr int PARADE_WALK_COUNT = 22;
extern const Stretch paradeWalk[PARADE_WALK_COUNT];
constexpr int ERIZE_HOP_COUNT = 12;
extern const Stretch erizeHops[ERIZE_HOP_COUNT];

// The second cut's bubble, by its 450-frame loop's time r: y = y + halfPixels * (r - first) / 2.
struct BubbleBob {
  int32_t first, last;
  int32_t y, halfPixels;
};
constexpr int CUT5_BUBBLE_BOB_COUNT = 7;
extern const BubbleBob cut5BubbleBobs[CUT5_BUBBLE_BOB_COUNT];

// Blinks over a cut's portrait, by the cut's blink time.
constexpr int CUT5_BLINK_COUNT = 3;
extern const TimedFrame cut5Blink[CUT5_BLINK_COUNT];
constexpr int CUT10_BLINK_COUNT = 3;
extern const TimedFrame cut10Blink[CUT10_BLINK_COUNT];
constexpr int CUT15_BLINK_COUNT = 6;
extern const TimedFrame cut15Blink[CUT15_BLINK_COUNT];
constexpr int CUT20_BLINK_COUNT = 3;
extern const TimedFrame cut20Blink[CUT20_BLINK_COUNT];
// The last cut's picture of the player by its 600-frame loop's time.
constexpr int END_PLAYER_FRAME_COUNT = 37;
extern const TimedFrame endPlayerFrames[END_PLAYER_FRAME_COUNT];

// The parade's rabbits: leftwards on one row for half their loop, then back on the other.
struct Rabbit {
  const int* sheet;
  int32_t leftRow, rightRow;
  int32_t x0, x1;
};
constexpr int PARADE_RABBIT_COUNT = 4;
extern const Rabbit paradeRabbits[PARADE_RABBIT_COUNT];

// The parade's cups: still, then stepping on their row for the second half of the loop.
struct Cup {
  int32_t x, stillFrame, row;
};
constexpr int PARADE_CUP_COUNT = 3;
extern const Cup paradeCups[PARADE_CUP_COUNT];

// The parade's dolls, drawn twice their size from `largeFrom` to `largeTo` of their loop.
struct Doll {
  int32_t x, largeFrom, largeTo;
};
constexpr int PARADE_DOLL_COUNT = 3;
extern const Doll paradeDolls[PARADE_DOLL_COUNT];

// The x of the ball that lights up, for each 90 frames of the balls' 450-frame loop.
constexpr int LIT_BALL_COUNT = 5;
extern const int32_t litBallX[LIT_BALL_COUNT];

extern const StateTable endingStateValues;
