// How the scripted scenes show a line of talk: two portraits, a speech bubble beside each, and a
// press of the action button to go on. The office talks and the prologue share these rules and
// differ only in their pictures, places and minimum times, which their script tables carry.
#pragma once

#include <cstdint>
#include <span>

// A portrait column in a script table: a frame of the speaker's sheet drawn still, or one of these.
constexpr int32_t BLINKING = -1;  // frame 0 with the speaker's blink over it
constexpr int32_t NO_PORTRAIT = -2;
// A bubble column: a frame of the bubble sheet, or none.
constexpr int32_t NO_BUBBLE = -1;
// From which t a bubble shows: at once (whatever t is), or as a *new* bubble a little after the
// line began.
constexpr int32_t SHOWN = 0;
constexpr int32_t NEW = 10;
constexpr int32_t NEW_AFTER_30 = 30;
// The minimum column: the first line of a talk takes any press at once, whatever t is.
constexpr int32_t ANY_PRESS = 0;

// One row of a script: what the state shows and how it goes on.
struct TalkLine {
  int32_t state;
  int32_t leftPortrait;
  int32_t leftBubble;
  int32_t leftFrom;
  int32_t rightPortrait;
  int32_t rightBubble;
  int32_t rightFrom;
  int32_t minimum;  // t a press needs before it advances the line
  int32_t next;
};

// Eyes half closed for b in [halfClosed, closed) and [reopening, open), closed in between,
// with b = t mod period.
struct Blink {
  int32_t period;
  int32_t halfClosed;
  int32_t closed;
  int32_t reopening;
  int32_t open;
};

constexpr Blink ERIZE_BLINK = {400, 124, 127, 130, 133};
constexpr Blink CRLEO_BLINK = {500, 224, 228, 231, 235};
// For a speaker whose portrait the script only ever shows still.
constexpr Blink NO_BLINK = {1, 1, 1, 1, 1};

struct Speaker {
  const int* portrait;  // frame 0 open eyes, 1 half closed, 2 closed
  int32_t x;
  int32_t y;
  Blink blink;
};

// The two speakers of a talk, the left one first, and their bubble sheet.
struct TalkLayout {
  Speaker left;
  Speaker right;
  const int* bubbles;
};

// Where the two bubbles stand, along the top of the screen.
constexpr int32_t LEFT_BUBBLE_X = 0;
constexpr int32_t RIGHT_BUBBLE_X = 358;

// Frame 0 of `portrait` at (x, y) and, while the blink says so, frame 1 or 2 over it.
void DrawBlinkingPortrait(const int* portrait, int32_t x, int32_t y, const Blink& blink, int32_t t);
// A speaker's portrait as a script's portrait column gives it.
void DrawSpeaker(const Speaker& speaker, int32_t portrait, int32_t t);
// A bubble as a script's bubble columns give it, at the top of the screen from `x`.
void DrawBubble(const int* bubbles, int32_t x, int32_t bubble, int32_t from, int32_t t);
// Draws the line in the order left portrait, left bubble, right portrait, right bubble.
void DrawTalkLine(const TalkLayout& layout, const TalkLine& line, int32_t t);
// The row of `state`, or null for a state that shows no line.
const TalkLine* FindTalkLine(std::span<const TalkLine> script, int32_t state);
// True on a new press of the action button once t has reached `minimum` (at once for ANY_PRESS).
bool PressAdvances(int input, int32_t t, int32_t minimum);
