#include "common/line_rules.h"

#include "common/input_latches.h"
#include "platform/kit.h"

void DrawBlinkingPortrait(const int* portrait, int32_t x, int32_t y, const Blink& blink,
                          int32_t t) {
  DrawGraph(x, y, portrait[0], TRUE);
  int32_t b = t % blink.period;
  if (b >= blink.halfClosed && b < blink.closed) DrawGraph(x, y, portrait[1], TRUE);
  if (b >= blink.closed && b < blink.reopening) DrawGraph(x, y, portrait[2], TRUE);
  if (b >= blink.reopening && b < blink.open) DrawGraph(x, y, portrait[1], TRUE);
}

void DrawSpeaker(const Speaker& speaker, int32_t portrait, int32_t t) {
  if (portrait == NO_PORTRAIT) return;
  if (portrait == BLINKING) {
    DrawBlinkingPortrait(speaker.portrait, speaker.x, speaker.y, speaker.blink, t);
    return;
  }
  DrawGraph(speaker.x, speaker.y, speaker.portrait[portrait], TRUE);
}

// A bubble shown at once and the first line's any-press do not look at t at all: the prologue's
// first line is entered by a frame trigger that leaves the state's start from an earlier game.
void DrawBubble(const int* bubbles, int32_t x, int32_t bubble, int32_t from, int32_t t) {
  if (bubble == NO_BUBBLE || (from != SHOWN && t < from)) return;
  DrawGraph(x, 0, bubbles[bubble], TRUE);
}

void DrawTalkLine(const TalkLayout& layout, const TalkLine& line, int32_t t) {
  DrawSpeaker(layout.left, line.leftPortrait, t);
  DrawBubble(layout.bubbles, LEFT_BUBBLE_X, line.leftBubble, line.leftFrom, t);
  DrawSpeaker(layout.right, line.rightPortrait, t);
  DrawBubble(layout.bubbles, RIGHT_BUBBLE_X, line.rightBubble, line.rightFrom, t);
}

const TalkLine* FindTalkLine(std::span<const TalkLine> script, int32_t state) {
  for (const TalkLine& line : script) {
    if (line.state == state) return &line;
  }
  return nullptr;
}

// The button is read on every frame it is asked about, also before the minimum, so that a release
// then is seen and a press on the first frame the state may end counts like any later one.
bool PressAdvances(int input, int32_t t, int32_t minimum) {
  bool pressed = PressedPad1(input) != 0;
  return pressed && (minimum == ANY_PRESS || t >= minimum);
}
