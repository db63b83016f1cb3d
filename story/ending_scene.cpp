#include "story/ending_scene.h"

#include <span>

#include "common/draw_helpers.h"
#include "common/handovers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/battle_result.h"
#include "state/progress.h"

int32_t endingFrame;
int32_t endingCut;
int32_t cut5Frame;
int32_t cut10Frame;
int32_t cut15Frame;
int32_t cut20Frame;
int32_t cut25Frame;

namespace {

constexpr int32_t TITLE_CUT = 30;

}  // namespace

const CutStart endingCutStarts[ENDING_CUT_START_COUNT] = {
    {1392, 5}, {3344, 10}, {4159, 15}, {5464, 20}, {6774, 25}, {8764, TITLE_CUT},
};

// clang-format off
const RisingBubble endingBubbles[ENDING_BUBBLE_COUNT] = {
    // drawn    x    y0 slowness scale frame
    {CENTRED,   20,  540, 1, 0.5, 1},  // 1
    {CENTRED,   50, 1350, 1, 0.5, 2},  // 2
    {TOP_LEFT,  60, 1020, 1, 0.0, 0},  // 3
    {TOP_LEFT, 100,  680, 1, 0.0, 3},  // 4
    {CENTRED,  180, 1100, 1, 0.5, 1},  // 5
    {TOP_LEFT, 220,  800, 1, 0.0, 3},  // 6
    {CENTRED,  250, 1220, 1, 0.8, 0},  // 7
    {TOP_LEFT, 380,  950, 1, 0.0, 2},  // 8
    {CENTRED,  320,  580, 1, 0.5, 3},  // 9
    {CENTRED,  450, 1180, 1, 0.5, 0},  // 10
    {CENTRED,  420,  830, 1, 0.5, 2},  // 11
    {TOP_LEFT, 480,  600, 2, 0.0, 1},  // 12
    {TOP_LEFT, 510, 1050, 1, 0.0, 2},  // 13
    {CENTRED,  520, 1300, 1, 0.5, 3},  // 14
    {CENTRED,  550,  480, 1, 0.8, 2},  // 15
    {CENTRED,  610,  990, 1, 0.8, 1},  // 16
};

// A blink over Erize's portrait: half closed, closed, half closed.
const TimedFrame cut5Blink[CUT5_BLINK_COUNT] = {{124, 127, 4}, {128, 133, 5}, {134, 137, 4}};
const TimedFrame cut10Blink[CUT10_BLINK_COUNT] = {{180, 183, 7}, {184, 199, 8}, {200, 203, 7}};
const TimedFrame cut15Blink[CUT15_BLINK_COUNT] = {
    {124, 127, 1}, {128, 130, 2}, {131, 134, 1}, {139, 142, 1}, {143, 146, 2}, {147, 150, 1},
};
const TimedFrame cut20Blink[CUT20_BLINK_COUNT] = {{180, 183, 13}, {184, 187, 14}, {188, 191, 13}};

// It rises fast, bobs, then sinks slowly.
const BubbleBob cut5BubbleBobs[CUT5_BUBBLE_BOB_COUNT] = {
    // first last   y  halfPixels
    {  0,   1, 140,  0},
    {  2,  97, 140, -2},
    { 98, 137,  44,  1},
    {138, 177,  64, -1},
    {178, 369,  44,  1},
    {370, 409, 140, -1},
    {410, 449, 120,  1},
};

const StaffName cut5Staff[CUT5_STAFF_COUNT] = {
    // sheet         frame entrance  from   x    y  scale
    {staffnamaePic, 11, ZOOM_IN,    50, 463,  69, 1.0},
    {staffnamaePic, 12, FADE_IN,   120, 665, 148, 1.7},
    {staffnamaePic, 14, STANDING,  250, 520, 201, 1.0},
};
const StaffName cut10Staff[CUT10_STAFF_COUNT] = {
    {staffnamaePic,  5, ZOOM_IN,    65, 515, 185, 1.0},
    {staffnamaePic,  6, FADE_IN,   140, 540, 233, 1.0},
};
const StaffName cut15Staff[CUT15_STAFF_COUNT] = {
    {staffnamaePic,  0, ZOOM_IN,    50, 505,  32, 1.0},
    {staffnamaePic,  2, FADE_IN,   120, 515,  76, 1.0},
    {staffnamaePic,  1, STANDING,  250, 510,  98, 1.0},
    {staffnamaePic,  3, ZOOM_IN,   305, 505, 202, 1.0},
    {staffnamaePic,  4, FADE_IN,   375, 515, 246, 1.0},
};
const StaffName cut20Staff[CUT20_STAFF_COUNT] = {
    {staffnamaePic,  9, ZOOM_IN,    55, 480,  32, 1.0},
    {staffnamaePic, 10, ZOOM_IN,   135, 480,  79, 1.0},
    {staffnamaePic,  7, ZOOM_IN,   215, 480, 126, 1.0},
    {staffnamaePic,  8, ZOOM_IN,   295, 480, 178, 1.0},
    {staffnamaePic, 13, FADE_IN,   360, 520, 237, 1.0},
};
const StaffName cut25Staff[CUT25_STAFF_COUNT] = {
    {staffnamaePic,     18, ZOOM_IN,       55, 480,  50, 1.0},
    {staffnamaePic,     15, QUICK_FADE_IN, 170, 630,  97, 1.0},
    {gameplayermojiPic,  0, FADE_IN,      330, 560, 147, 1.3},
};

// Sixty frames' walk at 2 pixels a frame, then forty frames' pause: five times rightwards, a
// rest off screen, five times back, and a longer rest.
const Stretch paradeWalk[PARADE_WALK_COUNT] = {
    // first last row steps base perFrame
    {   0,   59, 1, true,  -32,  2},
    {  60,   99, 1, true,   88,  0},
    { 100,  159, 1, true, -112,  2},
    { 160,  199, 1, true,  208,  0},
    { 200,  259, 1, true, -192,  2},
    { 260,  299, 1, true,  328,  0},
    { 300,  359, 1, true, -272,  2},
    { 360,  399, 1, true,  448,  0},
    { 400,  459, 1, true, -352,  2},
    { 460,  499, 1, true,  568,  0},
    { 500,  559, 1, true, -432,  2},
    { 700,  759, 2, true, 2040, -2},
    { 760,  799, 2, true,  520,  0},
    { 800,  859, 2, true, 2120, -2},
    { 860,  899, 2, true,  400,  0},
    { 900,  959, 2, true, 2200, -2},
    { 960,  999, 2, true,  280,  0},
    {1000, 1059, 2, true, 2280, -2},
    {1060, 1099, 2, true,  160,  0},
    {1100, 1159, 2, true, 2360, -2},
    {1160, 1199, 2, true,   40,  0},
    {1200, 1259, 2, true, 2440, -2},
};

// Two hops of 9 pixels facing left, then two facing right.
const Stretch erizeHops[ERIZE_HOP_COUNT] = {
    // first last row steps base perFrame
    {  0,  79, 2, true,   140,  0},
    { 80,  89, 2, false,  220, -1},
    { 90,  99, 2, false,   40,  1},
    {100, 109, 2, false,  240, -1},
    {110, 119, 2, false,   20,  1},
    {120, 149, 2, true,   140,  0},
    {150, 229, 1, true,   140,  0},
    {230, 239, 1, false,  370, -1},
    {240, 249, 1, false, -110,  1},
    {250, 259, 1, false,  390, -1},
    {260, 269, 1, false, -130,  1},
    {270, 299, 1, true,   140,  0},
};

const int32_t litBallX[LIT_BALL_COUNT] = {16, 208, 144, 80, 272};

const Rabbit paradeRabbits[PARADE_RABBIT_COUNT] = {
    // sheet      left right  x0   x1
    {usasheepPic,  2, 1, 495, 420},
    {usakingPic,   2, 1, 527, 452},
    {usakingyoPic, 2, 1, 559, 484},
    {usaufoPic,    0, 0, 591, 516},
};

const Cup paradeCups[PARADE_CUP_COUNT] = {
    //  x still row
    {32, 2, 0},
    {64, 9, 2},
    {96, 6, 1},
};

const Doll paradeDolls[PARADE_DOLL_COUNT] = {
    //  x  large from..to
    {468, 220, 349},
    {528, 100, 229},
    {588, 150, 279},
};

const TimedFrame endPlayerFrames[END_PLAYER_FRAME_COUNT] = {
    {  0, 179, 1}, {180, 183, 5}, {184, 187, 6}, {188, 191, 5}, {192, 248, 1}, {249, 257, 0},
    {258, 266, 1}, {267, 275, 2}, {276, 284, 3}, {285, 293, 4}, {294, 302, 3}, {303, 311, 2},
    {312, 320, 1}, {321, 329, 0}, {330, 338, 1}, {339, 347, 2}, {348, 356, 3}, {357, 365, 4},
    {366, 374, 3}, {375, 383, 2}, {384, 419, 1}, {420, 423, 5}, {424, 427, 6}, {428, 431, 5},
    {432, 449, 1}, {450, 453, 7}, {454, 457, 8}, {458, 461, 7}, {462, 549, 1}, {550, 553, 5},
    {554, 557, 6}, {558, 561, 5}, {562, 579, 1}, {580, 583, 5}, {584, 587, 6}, {588, 591, 5},
    {592, 599, 1},
};
// clang-format on

namespace {

constexpr double ZOOM_START_SCALE = 4.0;
constexpr double ZOOM_STEP = 0.1;

// How long an entrance blends and how much more opaque it grows each frame, by `Entrance`.
struct Blend {
  int32_t frames;
  int32_t perFrame;
};
const Blend entranceBlends[] = {
    {30, 8},  // ZOOM_IN
    {50, 5},  // FADE_IN
    {50, 8},  // QUICK_FADE_IN
    {0, 0},   // STANDING, never blended
};

// Two degrees a frame, in single precision.
constexpr float TURN_PER_FRAME = 0.034906585f;

// Frame 4r + step of a sheet's row r, stepping with the cut's counter.
int RowStep(const int* sheet, int32_t row, int32_t counter) {
  return sheet[4 * row + WalkStep(counter)];
}

void DrawPlaced(Placing placing, int32_t x, int32_t y, double scale, int picture) {
  if (placing == CENTRED) {
    DrawRotaGraph(x, y, scale, 0.0, picture, TRUE);
  } else {
    DrawGraph(x, y, picture, TRUE);
  }
}

void DrawFullScreen(int picture) { DrawGraph(0, 0, picture, TRUE); }

// The picture a blink table puts over the portrait at b, if any.
void DrawBlink(std::span<const TimedFrame> blink, int32_t b) {
  int32_t frame = 0;
  if (SelectTimedFrame(blink, b, frame)) DrawFullScreen(enderizePic[frame]);
}

// While it comes in, the staff picture is drawn blended; from the frame its entrance ends it
// stands plainly, so on that frame it is drawn both ways.
void DrawStaffName(const StaffName& name, int32_t n) {
  int picture = name.sheet[name.frame];
  int32_t k = n - name.from;
  if (k < 0) return;
  const Blend& blend = entranceBlends[name.entrance];
  if (name.entrance != STANDING && k <= blend.frames) {
    double scale = name.entrance == ZOOM_IN ? ZOOM_START_SCALE - k * ZOOM_STEP : name.scale;
    DrawRotaGraphFaded(name.x, name.y, scale, picture, blend.perFrame * k);
  }
  if (k >= blend.frames) DrawRotaGraph(name.x, name.y, name.scale, 0.0, picture, TRUE);
}

void DrawStaff(std::span<const StaffName> staff, int32_t n) {
  for (const StaffName& name : staff)
    DrawStaffName(name, n);
}

// The stretch that holds t, or null where the path shows nothing.
const Stretch* StretchAt(std::span<const Stretch> path, int32_t t) {
  for (const Stretch& stretch : path) {
    if (t >= stretch.first && t <= stretch.last) return &stretch;
  }
  return nullptr;
}

int StretchPicture(const Stretch& stretch, const int* sheet, int32_t n) {
  return stretch.steps ? RowStep(sheet, stretch.row, n) : sheet[4 * stretch.row];
}

int32_t StretchPlace(const Stretch& stretch, int32_t t) {
  return stretch.base + stretch.perFrame * t;
}

void DrawParadeWalker(int32_t n) {
  int32_t r = n % 1460;
  const Stretch* stretch = StretchAt(paradeWalk, r);
  if (stretch) {
    DrawGraph(StretchPlace(*stretch, r), 20, StretchPicture(*stretch, rozariomorikouPic, n), TRUE);
  }
}

// Up the left edge and back down.
void DrawParadeClimber(int32_t n) {
  int32_t q = n % 800;
  if (q < 400) {
    DrawGraph(16, q / 2 + 176, RowStep(usaufoPic, 2, n), TRUE);
  } else {
    DrawGraph(16, 376 - (q - 400) / 2, RowStep(usaufoPic, 5, n), TRUE);
  }
}

void DrawTurningStar(int32_t n) {
  float angle = static_cast<float>(n % 360) * TURN_PER_FRAME;
  DrawRotaGraph(240, 270, 1.0, angle, erihosiPic[0], TRUE);
}

void DrawHoppingErize(int32_t n) {
  int32_t s = n % 300;
  const Stretch* hop = StretchAt(erizeHops, s);
  DrawGraph(263, StretchPlace(*hop, s), StretchPicture(*hop, erize1Pic, n), TRUE);
}

void DrawBalls(int32_t n) {
  for (int32_t i = 0; i < 5; ++i)
    DrawGraph(16 + 64 * i, 432, tamaPic[1], TRUE);
  DrawGraph(litBallX[n % 450 / 90], 432, RowStep(tamaPic, 1, n), TRUE);
}

// Along the bottom to the right and back.
void DrawBottomUfo(int32_t n) {
  int32_t w = n % 226;
  int32_t x = w <= 112 ? 2 * w + 382 : 834 - 2 * w;
  DrawGraph(x, 432, RowStep(usaufoPic, 1, n), TRUE);
}

void DrawRabbits(int32_t n) {
  int32_t p = n % 300;
  for (const Rabbit& rabbit : paradeRabbits) {
    if (p < 150) {
      DrawGraph(rabbit.x0 - p / 2, 140, RowStep(rabbit.sheet, rabbit.leftRow, n), TRUE);
    } else {
      DrawGraph(rabbit.x1 + (p - 150) / 2, 140, RowStep(rabbit.sheet, rabbit.rightRow, n), TRUE);
    }
  }
}

void DrawCups(int32_t n) {
  int32_t p = n % 300;
  for (const Cup& cup : paradeCups) {
    int picture = p < 150 ? ochacoffeePic[cup.stillFrame] : RowStep(ochacoffeePic, cup.row, n);
    DrawGraph(cup.x, 64, picture, TRUE);
  }
}

void DrawDolls(int32_t n) {
  int32_t k = n % 350;
  int picture = RowStep(kokesiPic, 2, n);
  for (const Doll& doll : paradeDolls) {
    if (k >= doll.largeFrom && k <= doll.largeTo) {
      DrawRotaGraph(doll.x + 16, 316, 2.0, 0.0, picture, TRUE);
    } else {
      DrawGraph(doll.x, 300, picture, TRUE);
    }
  }
}

void DrawCut5Bubble(int32_t n) {
  int32_t r = n % 450;
  for (const BubbleBob& bob : cut5BubbleBobs) {
    if (r >= bob.first && r <= bob.last) {
      int32_t y = bob.y + bob.halfPixels * (r - bob.first) / 2;
      DrawRotaGraph(283, y, 1.5, 0.0, royalshabonteaPic[0], TRUE);
    }
  }
}

// The cup flies off up to the right, stepping through its four pictures.
void DrawCut20Cup(int32_t n) {
  if (n < 450) {
    DrawRotaGraph(271, 164, 0.7, 0.0, ochacoffeePic[12], TRUE);
  } else if (n < 1230) {
    DrawRotaGraph((n - 450) / 2 + 271, 164 - (n - 450) / 5, 0.7, 0.0,
                  ochacoffeePic[12 + WalkStep(n)], TRUE);
  }
}

// Two pink bars close in from the sides.
void DrawPinkBars(int32_t n) {
  unsigned int pink = GetColor(255, 183, 198);
  if (n >= 200 && n <= 500) DrawBox(0, 0, (n - 200) / 2, 480, pink, TRUE);
  if (n >= 500) DrawBox(0, 0, 150, 480, pink, TRUE);
  if (n >= 200 && n <= 800) DrawBox(640 - (n - 200) / 2, 0, 640, 480, pink, TRUE);
  if (n >= 800) DrawBox(340, 0, 640, 480, pink, TRUE);
}

// The player's line plays its pictures forwards and back once in the loop.
void DrawPlayerLine(int32_t n) {
  int32_t g = n % 1630;
  if (g >= 1371 && g <= 1417) {
    DrawRotaGraph(560, 147, 1.3, 0.0, gameplayermojiPic[(g - 1370) / 4], TRUE);
  }
  if (g >= 1418 && g <= 1465) {
    DrawRotaGraph(560, 147, 1.3, 0.0, gameplayermojiPic[(1465 - g) / 4], TRUE);
  }
}

void DrawWhiteScreen() { DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), TRUE); }

// Erize's picture slides down a pixel every 3 frames under the rising bubbles.
void DrawEndingCut1() {
  int32_t f = endingFrame;
  DrawGraph(0, f / 3 - 464, enderizePic[0], TRUE);
  for (const RisingBubble& bubble : endingBubbles) {
    DrawPlaced(bubble.drawn, bubble.x, bubble.y0 - f / bubble.slowness, bubble.scale,
               royalshabonteaPic[bubble.frame]);
  }
}

void DrawEndingCut5() {
  int32_t n = ++cut5Frame;
  DrawFullScreen(enderizePic[3]);
  DrawBlink(cut5Blink, n % 300);
  if (n >= 450) DrawCut5Bubble(n);
  DrawStaff(cut5Staff, n);
}

// The heart rises over the second picture, and the third lies over it.
void DrawEndingCut10() {
  int32_t n = ++cut10Frame;
  DrawFullScreen(enderizePic[6]);
  DrawBlink(cut10Blink, n % 300);
  if (n >= 250) DrawFullScreen(enderizePic[9]);
  if (n >= 550 && n <= 582) DrawGraph(300, 0, endhartPic[(n - 550) / 3], TRUE);
  if (n >= 583) DrawGraph(300, 0, endhartPic[11], TRUE);
  if (n >= 310) DrawFullScreen(enderizePic[10]);
  DrawStaff(cut10Staff, n);
}

// The parade of the game's characters.
void DrawEndingCut15() {
  int32_t n = ++cut15Frame;
  DrawFullScreen(tomoizuhaikeiPic[0]);
  DrawParadeWalker(n);
  DrawParadeClimber(n);
  DrawTurningStar(n);
  DrawFullScreen(enderizePic[0]);
  DrawBlink(cut15Blink, n % 200);
  DrawHoppingErize(n);
  DrawBalls(n);
  DrawBottomUfo(n);
  DrawRabbits(n);
  DrawCups(n);
  DrawDolls(n);
  DrawStaff(cut15Staff, n);
}

void DrawEndingCut20() {
  int32_t n = ++cut20Frame;
  DrawFullScreen(enderizePic[12]);
  DrawBlink(cut20Blink, n % 300);
  DrawCut20Cup(n);
  DrawStaff(cut20Staff, n);
}

// The last picture thanks the player, with a word more for one who beat Crleo; then the screen
// stays white until the title.
void DrawEndingCut25() {
  int32_t n = ++cut25Frame;
  DrawPinkBars(n);
  int32_t frame = 0;
  SelectTimedFrame(endPlayerFrames, n % 600, frame);
  DrawFullScreen(endplayerPic[frame]);
  DrawStaff(cut25Staff, n);
  DrawPlayerLine(n);
  if (n >= 711) DrawGraph(337, 177, staffnamaePic[bonusUnlocked == 1 ? 16 : 17], TRUE);
  if (n >= 1630) DrawWhiteScreen();
}

void SwitchCut() {
  for (const CutStart& start : endingCutStarts) {
    if (endingFrame == start.frame) endingCut = start.cut;
  }
}

void RunCut() {
  switch (endingCut) {
    case 1:
      DrawEndingCut1();
      break;
    case 5:
      DrawEndingCut5();
      break;
    case 10:
      DrawEndingCut10();
      break;
    case 15:
      DrawEndingCut15();
      break;
    case 20:
      DrawEndingCut20();
      break;
    case 25:
      DrawEndingCut25();
      break;
    case TITLE_CUT:
      HandOverEndingToTitle();
      break;
  }
}

}  // namespace

// A win over Crleo unlocks the bonus scene on every frame of the ending; a later ending never
// locks it again.
void UpdateEndingScene() {
  endingFrame += 1;
  if (crleoLife <= 0) bonusUnlocked = 1;
  SwitchCut();
  DrawWhiteScreen();
  RunCut();
}

void StartEnding() {
  endingFrame = 0;
  cut5Frame = 0;
  cut10Frame = 0;
  cut15Frame = 0;
  cut20Frame = 0;
  cut25Frame = 0;
  endingCut = 1;
}

namespace {

const StateValue endingValues[] = {
    Value("endingFrame", endingFrame), Value("endingCut", endingCut),
    Value("cut5Frame", cut5Frame),     Value("cut10Frame", cut10Frame),
    Value("cut15Frame", cut15Frame),   Value("cut20Frame", cut20Frame),
    Value("cut25Frame", cut25Frame),
};

}  // namespace

const StateTable endingStateValues = endingValues;
