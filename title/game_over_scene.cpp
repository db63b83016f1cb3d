/*
 * Draws the screen after a death, working each picture out from a single clock.
 * UpdateGameOverScene advances gameOverFrame, derives the step t = gameOverFrame / 5 and passes t
 * to the drawing functions; the order of those calls is the stacking order, sky at the bottom and
 * balloons on top. A confirm press or the end of the clock hands over to the title. EnterGameOver
 * sets the clock to zero and starts the music, so it has to run before the first update of a new
 * visit.
 */
#include "title/game_over_scene.h"

#include "common/handovers.h"
#include "common/input_latches.h"
#include "common/timed_frames.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "title/title_scene.h"

int32_t gameOverFrame;
int32_t gameOverTime;
int32_t gameOverCrleoFrame;

namespace {

// Frames 3200 and 3201 both draw t = 640, and the update after them starts the clock again, so t
// stays within 0 to 640.
constexpr int LAST_FRAME = 3200;

// Stars drifting down a pixel a step: x, y = t + y0, frame kind + (t / 3) mod 10.
struct Star {
  int x, y0, kind;
};
// Each y0 is negative, so a star waits above the screen until t = -y0: the first one, at -310,
// reaches the top edge at t = 310.
const Star stars[] = {
    {250, -310, 0},  {350, -450, 0},  {100, -500, 0},  {570, -360, 0},  {610, -431, 0},
    {280, -410, 10}, {310, -390, 10}, {440, -450, 10}, {200, -320, 10}, {590, -490, 10},
    {20, -450, 10},  {350, -460, 10}, {420, -390, 10}, {295, -351, 40}, {165, -428, 40},
    {396, -589, 40}, {425, -415, 40}, {516, -357, 40}, {55, -492, 40},  {480, -501, 40},
    {82, -368, 20},  {461, -451, 20}, {367, -290, 30}, {600, -425, 30}, {137, -520, 30},
    {280, -491, 30},
};

const TimedFrame crleoOpeningFrames[] = {
    {0, 21, 0},    {22, 22, 1},   {23, 23, 2},   {24, 24, 1},   {25, 56, 0},   {57, 57, 1},
    {58, 58, 2},   {59, 60, 0},   {61, 61, 1},   {62, 62, 2},   {63, 87, 0},   {88, 88, 1},
    {89, 91, 2},   {92, 92, 1},   {93, 99, 0},   {100, 101, 4}, {102, 106, 0}, {107, 107, 4},
    {108, 108, 5}, {109, 109, 4}, {110, 110, 0}, {111, 111, 4}, {112, 112, 5}, {113, 113, 4},
    {114, 114, 0}, {115, 115, 4}, {116, 116, 5}, {117, 117, 4}, {118, 142, 0}, {143, 143, 1},
    {144, 144, 2}, {145, 146, 0}, {147, 147, 1}, {148, 148, 2}, {149, 185, 0}, {186, 186, 1},
    {187, 187, 2}, {188, 231, 0}, {232, 232, 1}, {233, 233, 2}, {234, 235, 0}, {236, 236, 1},
    {237, 239, 2}, {240, 240, 1}, {241, 263, 0}, {264, 264, 1}, {265, 265, 2}, {266, 310, 0},
    {311, 311, 1}, {312, 312, 2}, {313, 352, 0}, {353, 353, 1}, {354, 354, 2}, {355, 357, 0},
};

// After the ten blocks of the middle part, Crleo's closing.
const TimedFrame crleoClosingFrames[] = {
    {558, 577, 0}, {578, 578, 1}, {579, 579, 2}, {580, 583, 0}, {584, 584, 1}, {585, 585, 2},
    {586, 586, 1}, {587, 588, 0}, {589, 589, 1}, {590, 597, 2}, {598, 598, 1}, {599, 640, 0},
};

// Each of the ten blocks from t = 358: frame 3 twice, 0 twice, 1, 2, then 0 to the block's end.
int CrleoBlockFrame(int step) {
  const int blockStart[] = {3, 3, 0, 0, 1, 2};
  return step < 6 ? blockStart[step] : 0;
}

void ChooseCrleoFrame(int t) {
  // The two tables and the blocks between them cover 0 to 640 without a gap. The closing lookup
  // runs even while a block is playing, so a lookup that finds no range has to leave the frame as
  // it is.
  SelectTimedFrame(crleoOpeningFrames, t, gameOverCrleoFrame);
  if (t >= 358 && t <= 557) gameOverCrleoFrame = CrleoBlockFrame((t - 358) % 20);
  SelectTimedFrame(crleoClosingFrames, t, gameOverCrleoFrame);
}

void DrawSky(int t) {
  // Both colours fade by one a step from t = 146, green from 176 to 0 at t = 322 and blue from 254
  // to 0 at t = 400, after which the sky is black.
  int green = t < 146 ? 177 : t <= 322 ? 322 - t : 0;
  int blue = t < 146 ? 255 : t <= 400 ? 400 - t : 0;
  DrawBox(0, 0, 640, 480, GetColor(0, green, blue), TRUE);
}

void DrawStars(int t) {
  int twinkle = (t / 3) % 10;
  for (const Star& star : stars)
    DrawGraph(star.x, t + star.y0, hosizoraPic[star.kind + twinkle], TRUE);
  // Two faster stars cross from right to left while falling: this one is at (640, 0) when t = 350
  // and at (340, 200) when t = 400.
  DrawGraph(2740 - 6 * t, 4 * t - 1400, hosizoraPic[40 + twinkle], TRUE);
  DrawGraph(3340 - 6 * t, 4 * t - 1600, hosizoraPic[10 + twinkle], TRUE);
}

// Both star pictures wind down together: frames 8 to 1 for five steps each, then two of frame 0.
int WindDownFrame(int t) { return t <= 597 ? 8 - (t - 558) / 5 : 0; }

void DrawSparkles(int t) {
  int frame;
  if (t >= 358 && t <= 557) {
    int j = (t - 358) / 20;
    // Each block of 20 steps plays ten pictures, two steps each, from picture 20 * j on. At t =
    // 380, j is 1 and the frame 21; the last step, 557, gives 189.
    frame = 20 * j + (t - 358 - 20 * j) / 2;
  } else if (t >= 558 && t <= 599) {
    frame = WindDownFrame(t);
  } else {
    return;
  }
  DrawGraph(0, 0, hosikirakiraPic[frame], TRUE);
}

void DrawLettering(int t) {
  DrawGraph(475, 140, gameovermojihosihosiPic[t % 15], TRUE);
  // The offset of 3 makes the run begin on frame 1 at t = 100 and end on frame 15 at t = 146, just
  // before it rests on 0.
  DrawGraph(225, 10, gameovermojihosiPic[t >= 100 && t <= 146 ? (t - 3) % 16 : 0], TRUE);
  const int closing[] = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1};
  int frame = 0;
  if (t >= 100 && t <= 111) frame = (t - 98) / 2;
  if (t >= 112 && t <= 136) frame = 6;
  if (t >= 137 && t <= 146) frame = closing[t - 137];
  if (t != 640) DrawGraph(249, 51, gameovermojiPic[frame], TRUE);
}

void DrawSpinningStar(int t) {
  int frame;
  if (t >= 250 && t <= 289) {
    frame = (t - 250) / 5;
  } else if (t >= 290 && t <= 300) {
    frame = 8;
  } else if (t >= 301 && t <= 330) {
    // Every twentieth picture, three steps each: 20 at t = 301 up to 200 at t = 330. The next
    // branch comes back down from 180 to 40.
    frame = 20 * ((t - 298) / 3);
  } else if (t >= 331 && t <= 354) {
    frame = 20 * ((360 - t) / 3);
  } else if (t >= 355 && t <= 358) {
    frame = 20;
  } else if (t >= 359 && t <= 557) {
    frame = t - 338;
  } else if (t >= 558 && t <= 599) {
    frame = WindDownFrame(t);
  } else {
    return;
  }
  DrawGraph(0, 10, hosikaitenPic[frame], TRUE);
}

void DrawBalloons(int t) {
  if (t < 100 || t > 136) return;
  DrawGraph(288, 227, fukidasiPic[5], TRUE);
  DrawGraph(380, 210, fukidasiPic[7], TRUE);
  DrawGraph(288, 227, fukidasiPic[6], TRUE);
}

}  // namespace

void UpdateGameOverScene() {
  if (ConfirmPressed(GetJoypadInputState(DX_INPUT_KEY_PAD1))) HandOverGameOverToTitle();
  // Neither hand-over ends the function, so this call still draws a game-over picture; after the
  // reset here it is the one for frame 1.
  if (gameOverFrame > LAST_FRAME) {
    gameOverFrame = 0;
    HandOverGameOverToTitle();
  }
  gameOverFrame += 1;
  gameOverTime = gameOverFrame / 5;

  int t = gameOverTime;
  DrawSky(t);
  DrawStars(t);
  DrawSparkles(t);
  DrawLettering(t);
  ChooseCrleoFrame(t);
  DrawGraph(0, 10, crleopatipatiPic[gameOverCrleoFrame], TRUE);
  DrawSpinningStar(t);
  DrawBalloons(t);
}

void EnterGameOver() {
  gameOverFrame = 0;
  titleFrame = 0;
  PlaySoundMem(vmGameoverBgmSound, DX_PLAYTYPE_BACK, TRUE);
}

void ClearGameOverFrame() { gameOverFrame = 0; }

namespace {

const StateValue gameOverValues[] = {
    Value("gameOverFrame", gameOverFrame),
    Value("gameOverTime", gameOverTime),
};

}  // namespace

const StateTable gameOverStateValues = gameOverValues;
