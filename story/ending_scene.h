// The ending and its staff roll, after the talk that follows the battle: six picture cuts on one
// timeline of 8763 frames, the staff names coming in over them, then back to the title.
#pragma once

#include <cstdint>
#include <span>

#include "shell/timed_frames.h"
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

void DrawEndingCut1();
void DrawEndingCut5();
void DrawEndingCut10();
void DrawEndingCut15();
void DrawEndingCut20();
void DrawEndingCut25();

// The ending frame on which each cut begins.
struct CutStart {
  int32_t frame;
  int32_t cut;
};
extern const std::span<const CutStart> endingCutStarts;

// A picture's top-left corner at its place, or its centre there, scaled.
enum Placing { TOP_LEFT, CENTRED };

// A bubble of the first cut: y = y0 - endingFrame / slowness.
struct RisingBubble {
  Placing drawn;
  int32_t x, y0, slowness;
  double scale;  // for centred bubbles only
  int32_t frame;
};
extern const std::span<const RisingBubble> endingBubbles;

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
extern const std::span<const StaffName> cut5Staff;
extern const std::span<const StaffName> cut10Staff;
extern const std::span<const StaffName> cut15Staff;
extern const std::span<const StaffName> cut20Staff;
extern const std::span<const StaffName> cut25Staff;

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
extern const std::span<const Stretch> paradeWalk;
extern const std::span<const Stretch> erizeHops;

// The second cut's bubble, by its 450-frame loop's time r: y = y + halfPixels * (r - first) / 2.
struct BubbleBob {
  int32_t first, last;
  int32_t y, halfPixels;
};
extern const std::span<const BubbleBob> cut5BubbleBobs;

// Blinks over a cut's portrait, by the cut's blink time.
extern const std::span<const TimedFrame> cut5Blink;
extern const std::span<const TimedFrame> cut10Blink;
extern const std::span<const TimedFrame> cut15Blink;
extern const std::span<const TimedFrame> cut20Blink;
// The last cut's picture of the player by its 600-frame loop's time.
extern const std::span<const TimedFrame> endPlayerFrames;

// The parade's rabbits: leftwards on one row for half their loop, then back on the other.
struct Rabbit {
  const int* sheet;
  int32_t leftRow, rightRow;
  int32_t x0, x1;
};
extern const std::span<const Rabbit> paradeRabbits;

// The parade's cups: still, then stepping on their row for the second half of the loop.
struct Cup {
  int32_t x, stillFrame, row;
};
extern const std::span<const Cup> paradeCups;

// The parade's dolls, drawn twice their size from `largeFrom` to `largeTo` of their loop.
struct Doll {
  int32_t x, largeFrom, largeTo;
};
extern const std::span<const Doll> paradeDolls;

// The x of the ball that lights up, for each 90 frames of the balls' 450-frame loop.
extern const std::span<const int32_t> litBallX;

extern const StateTable endingStateValues;
