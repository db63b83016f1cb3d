/*
 * Runs the title screen as a repeating cycle of 3600 frames, with the menu on top.
 * UpdateTitleScene starts the music in a frame of its own, then advances titleFrame, derives the
 * step t = titleFrame / 5 and has DrawTitleLayers paint the layers from back to front. The tables
 * say which picture or position belongs to which t. The menu is handled in the middle of that
 * drawing pass, so a choice can hand over to another scene while the layers above it are still to
 * be drawn. The cursor and the last chosen pictures live in globals that the state table also
 * lists.
 */
#include "title/title_scene.h"

#include "common/handovers.h"
#include "common/input_latches.h"
#include "common/timed_frames.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/progress.h"
#include "state/save_file.h"

int32_t titleMusicStarted;
int32_t titleFrame;
int32_t titleTime;
int32_t menuCursor;
int32_t titlePortraitFrame;
int32_t titleLogoFrame;
int32_t titleHanabiraFrame;

namespace {

constexpr int CYCLE_FRAMES = 3600;

// The petal strips sweep in from both sides: x = x0 + perStep * t while t is in range.
struct Strip {
  int frame, x0, perStep, first, last;
};
// The strips move outwards from the white middle column, which is painted over them. Strip 0 goes
// from x = 200 at t = 100 to -200 at t = 140, while strip 5 goes from 227 to 627 in the same
// steps.
const Strip strips[] = {
    {0, 1200, -10, 100, 140}, {1, 1400, -10, 120, 160}, {2, 1600, -10, 140, 180},
    {5, -773, 10, 100, 140},  {4, -973, 10, 120, 160},  {3, -1173, 10, 140, 180},
};

// Most of a petal's path lies off the screen: the first one starts at x = 1350 and is at (630, 90)
// when t = 240. The kinds run from 0 to 9, so the picture index stays below 100.
const Petal petals[] = {
    {1350, -3, -150, 1, 0}, {1476, -3, 0, 1, 4},    {1528, -3, -180, 1, 2}, {1581, -3, -204, 2, 3},
    {1625, -3, -120, 1, 1}, {1700, -3, -350, 1, 0}, {1377, -3, -120, 1, 5}, {1436, -3, -240, 1, 6},
    {1468, -3, -180, 1, 5}, {1474, -3, 220, 0, 9},  {1540, -3, -60, 1, 7},  {1648, -3, -300, 2, 8},
    {1694, -3, 300, 0, 6},  {2170, -4, -380, 2, 0}, {2250, -4, -130, 1, 3}, {2300, -4, -260, 1, 2},
    {2430, -4, -350, 2, 1}, {2100, -4, -320, 1, 6}, {2170, -4, -200, 1, 5}, {2260, -4, -195, 1, 5},
    {2380, -4, -250, 2, 7}, {2400, -4, -360, 1, 8}, {2484, -4, 215, 0, 9},  {2515, -4, -400, 1, 6},
    {2880, -5, 0, 1, 1},    {3015, -5, 0, 1, 0},    {2470, -5, -900, 2, 7}, {2599, -5, -315, 1, 8},
    {2660, -5, -380, 1, 8}, {2880, -5, 183, 0, 9},  {2940, -5, -220, 1, 6}, {2500, -6, 0, 1, 8},
    {2730, -6, 140, 0, 9},  {2801, -6, 0, 1, 6},
};

// The ranges join without a gap from 0 to 720. The runs of frames 8 and 9 begin at 516, 551 and
// 586, the steps at which the balloon table brings in its three lines, so a change of timing has
// to be made in both tables.
const TimedFrame portraitFrames[] = {
    {0, 56, 0},    {57, 57, 1},   {58, 58, 2},   {59, 60, 0},   {61, 61, 1},   {62, 62, 2},
    {63, 87, 0},   {88, 88, 1},   {89, 91, 2},   {92, 92, 1},   {93, 100, 0},  {101, 102, 3},
    {103, 104, 4}, {105, 106, 5}, {107, 108, 6}, {109, 171, 7}, {172, 173, 6}, {174, 175, 5},
    {176, 177, 4}, {178, 179, 3}, {180, 185, 0}, {186, 186, 1}, {187, 187, 2}, {188, 231, 0},
    {232, 232, 1}, {233, 233, 2}, {234, 235, 0}, {236, 236, 1}, {237, 239, 2}, {240, 240, 1},
    {241, 263, 0}, {264, 264, 1}, {265, 265, 2}, {266, 310, 0}, {311, 311, 1}, {312, 312, 2},
    {313, 352, 0}, {353, 353, 1}, {354, 354, 2}, {355, 356, 0}, {357, 357, 1}, {358, 358, 2},
    {359, 401, 0}, {402, 402, 1}, {403, 403, 2}, {404, 448, 0}, {449, 449, 1}, {450, 450, 2},
    {451, 477, 0}, {478, 478, 1}, {479, 479, 2}, {480, 485, 0}, {486, 486, 1}, {487, 487, 2},
    {488, 515, 0}, {516, 517, 8}, {518, 522, 0}, {523, 523, 8}, {524, 524, 9}, {525, 525, 8},
    {526, 526, 0}, {527, 527, 8}, {528, 528, 9}, {529, 529, 8}, {530, 530, 0}, {531, 531, 8},
    {532, 532, 9}, {533, 533, 8}, {534, 546, 0}, {547, 547, 1}, {548, 548, 2}, {549, 550, 0},
    {551, 551, 8}, {552, 552, 9}, {553, 553, 8}, {554, 554, 0}, {555, 555, 8}, {556, 556, 9},
    {557, 557, 8}, {558, 558, 0}, {559, 559, 8}, {560, 560, 9}, {561, 561, 8}, {562, 581, 0},
    {582, 582, 1}, {583, 583, 2}, {584, 585, 0}, {586, 586, 8}, {587, 587, 9}, {588, 588, 8},
    {589, 589, 0}, {590, 590, 8}, {591, 591, 9}, {592, 592, 8}, {593, 593, 0}, {594, 594, 8},
    {595, 595, 9}, {596, 596, 8}, {597, 623, 0}, {624, 624, 1}, {625, 625, 2}, {626, 649, 0},
    {650, 650, 1}, {651, 658, 2}, {659, 659, 1}, {660, 720, 0},
};

// These ranges cover just t = 430 to 469, four steps a picture; outside them DrawShabon draws
// nothing.
const TimedFrame shabonFrames[] = {
    {430, 433, 0}, {434, 437, 1}, {438, 441, 2}, {442, 445, 3}, {446, 449, 4},
    {450, 453, 5}, {454, 457, 3}, {458, 461, 1}, {462, 465, 4}, {466, 469, 0},
};

// A fourth value is the change per step, and the third is then an offset to which t times that
// change is added. From 102 to 131 the frame is t - 94, which gives 8 to 37; from 195 to 224 it is
// 232 - t, which runs back from 37 to 8.
const TimedFrame logoFrames[] = {
    {0, 101, 0},         {102, 131, -94, 1},  {132, 139, 0},
    {140, 145, -139, 1}, {146, 147, 7},       {148, 153, 154, -1},
    {154, 194, 0},       {195, 224, 232, -1}, {225, 720, 0},
};

// Speech balloons: frame 0 and 4 stand for the whole scene, the lines come and go over them.
struct Balloon {
  int frame, x, y, first, last;
};
const Balloon balloons[] = {
    {0, 388, 27, 509, 619}, {4, 480, 10, 509, 619}, {1, 388, 27, 516, 545},
    {2, 388, 27, 551, 580}, {3, 388, 27, 586, 615},
};

// Bursts of petals, two steps a frame from their first step.
struct Burst {
  int x, first, last;
};
// Bursts may overlap, as the first two do from t = 26 to 46, and both are then drawn. A full burst
// of 39 steps ends on picture 19; the last is one step shorter and ends on 18.
const Burst bursts[] = {{0, 8, 46}, {-20, 26, 64}, {-10, 60, 98}, {0, 138, 176}, {-15, 184, 221}};

const TimedFrame hanabiraFrames[] = {
    {0, 199, 0},   {200, 200, 1}, {201, 201, 2}, {202, 202, 1}, {203, 203, 0}, {204, 204, 1},
    {205, 205, 2}, {206, 206, 1}, {207, 247, 0}, {248, 248, 1}, {249, 249, 2}, {250, 250, 1},
    {251, 251, 0}, {252, 252, 1}, {253, 253, 2}, {254, 254, 1}, {255, 720, 0},
};

enum MenuItem { NEW_GAME, LOAD, CONTINUE, MUSIC_BOX, BONUS };

struct MenuLayout {
  // Points at the array of picture handles, one for each cursor position; the handle itself is
  // read when the menu is drawn.
  const int* picture;
  int itemCount;
  int downStep;
  // Equals itemCount - 1, so that moving up is also an addition and the remainder is not taken of
  // a negative number: in the four-item menu, up from 0 gives (0 + 3) % 4 = 3.
  int upStep;
  MenuItem items[4];
  int prologueMusicPlayType;
};

const MenuLayout twoItemMenu = {gamemenu0Pic, 2, 1, 1, {NEW_GAME, LOAD}, DX_PLAYTYPE_BACK};
const MenuLayout threeItemMenu = {gamemenu2Pic,    3, 1, 2, {NEW_GAME, CONTINUE, MUSIC_BOX},
                                  DX_PLAYTYPE_BACK};
const MenuLayout fourItemMenu = {gamemenuPic,     4, 1, 3, {NEW_GAME, CONTINUE, MUSIC_BOX, BONUS},
                                 DX_PLAYTYPE_LOOP};

void DrawBackground() {
  unsigned int pink = GetColor(255, 183, 198);
  DrawBox(0, 0, 200, 480, pink, TRUE);
  DrawBox(427, 0, 640, 480, pink, TRUE);
}

void DrawStrips(int t) {
  for (const Strip& strip : strips) {
    if (t >= strip.first && t <= strip.last) {
      DrawGraph(strip.x0 + strip.perStep * t, 0, ikkihanabiraPic[strip.frame], TRUE);
    }
  }
}

void DrawPetals(int t) {
  for (const Petal& petal : petals) {
    DrawGraph(petal.x0 + petal.vx * t, petal.y0 + petal.vy * t,
              nagareruhanabiraPic[10 * petal.kind + t % 10], TRUE);
  }
}

void DrawShabon(int t) {
  int32_t frame = 0;
  if (SelectTimedFrame(shabonFrames, t, frame)) DrawGraph(0, 0, shabonPic[frame], TRUE);
}

void DrawBalloons(int t) {
  for (const Balloon& balloon : balloons) {
    if (t >= balloon.first && t <= balloon.last) {
      DrawGraph(balloon.x, balloon.y, fukidasiPic[balloon.frame], TRUE);
    }
  }
}

void DrawBursts(int t) {
  for (const Burst& burst : bursts) {
    if (t >= burst.first && t <= burst.last) {
      DrawGraph(burst.x, 0, hanaparaparaPic[(t - burst.first) / 2], TRUE);
    }
  }
}

void ChooseMenuItem(const MenuLayout& layout) {
  switch (layout.items[menuCursor]) {
    case NEW_GAME:
      HandOverTitleToPrologue(layout.prologueMusicPlayType);
      break;
    case LOAD:
      LoadGame();
      break;
    case CONTINUE:
      HandOverTitleToField();
      break;
    case MUSIC_BOX:
      HandOverTitleToMusicBox();
      break;
    case BONUS:
      HandOverTitleToBonus();
      break;
  }
}

// The cursor moves before the picture is drawn and before a confirm is looked at, so the item
// shown is the item chosen. Down and up pressed in the same frame cancel out: with three items, 1
// goes to 2 and then to (2 + 2) % 3 = 1. On entry menuCursor has to be below itemCount, as it
// indexes the pictures.
void RunMenuLayout(const MenuLayout& layout, int input) {
  if (RisingEdge(input, PAD_INPUT_DOWN, downLatch)) {
    menuCursor = (menuCursor + layout.downStep) % layout.itemCount;
  }
  if (RisingEdge(input, PAD_INPUT_UP, upLatch)) {
    menuCursor = (menuCursor + layout.upStep) % layout.itemCount;
  }
  DrawGraph(194, 250, layout.picture[menuCursor], TRUE);
  if (ConfirmPressed(input)) ChooseMenuItem(layout);
}

// A load in the two-item layout can start a game, and then the longer layout runs in the same
// frame; the confirm latch keeps that press from choosing there too.
void RunMenu(int input) {
  if (gameStarted == 0) RunMenuLayout(twoItemMenu, input);
  if (gameStarted == 1 && bonusUnlocked == 0) RunMenuLayout(threeItemMenu, input);
  if (gameStarted == 1 && bonusUnlocked == 1) RunMenuLayout(fourItemMenu, input);
}

// The order matters: the white column hides the inner part of the strips, and the logo, the
// balloons and the petal overlay lie over the menu.
void DrawTitleLayers(int t, int input) {
  DrawBackground();
  DrawStrips(t);
  DrawBox(200, 0, 427, 480, GetColor(255, 255, 255), TRUE);
  DrawPetals(t);
  SelectTimedFrame(portraitFrames, t, titlePortraitFrame);
  DrawGraph(126, 0, erizetitlegazouPic[titlePortraitFrame], TRUE);
  DrawShabon(t);
  RunMenu(input);
  SelectTimedFrame(logoFrames, t, titleLogoFrame);
  DrawGraph(116, 180, velmoramojiPic[titleLogoFrame], TRUE);
  DrawGraph(359, 167, titlemojirubiPic[0], TRUE);
  DrawGraph(458, 435, sarkuruPic[0], TRUE);
  DrawGraph(15, 435, noritakoPic[0], TRUE);
  DrawBalloons(t);
  DrawBursts(t);
  SelectTimedFrame(hanabiraFrames, t, titleHanabiraFrame);
  DrawGraph(0, 0, hanabiraPic[titleHanabiraFrame], TRUE);
  // Nine pictures, four steps each: (505 - 470) / 4 = 8 is the last.
  if (t >= 470 && t <= 505) DrawGraph(0, 0, shabonkireiPic[(t - 470) / 4], TRUE);
}

}  // namespace

// These views let other files read the tables while the arrays stay private here. The extern
// declarations in the header are what make the const views visible outside.
const std::span<const Petal> titlePetals = petals;
const std::span<const TimedFrame> titlePortraitFrames = portraitFrames;
const std::span<const TimedFrame> titleShabonFrames = shabonFrames;
const std::span<const TimedFrame> titleLogoFrames = logoFrames;
const std::span<const TimedFrame> titleHanabiraFrames = hanabiraFrames;

void UpdateTitleScene() {
  int input = GetJoypadInputState(DX_INPUT_KEY_PAD1);
  // This frame neither draws nor counts, and the menu does not see its input; the cycle goes on
  // with the next call.
  if (titleMusicStarted == 0) {
    PlaySoundMem(vmTitleBgmSound, DX_PLAYTYPE_BACK, TRUE);
    titleMusicStarted = 1;
    return;
  }
  // Comparing with the whole mask demands all three buttons at once; a test for non-zero would
  // accept any one of them. Repeating it while they are held does no harm, as it sets the same
  // flags to 1.
  if ((input & OUTFIT_COMBINATION) == OUTFIT_COMBINATION) {
    for (int item : {OUTFIT_B, OUTFIT_G, OUTFIT_R, OUTFIT_D})
      fieldItemTaken[item] = 1;
  }
  titleFrame += 1;
  titleTime = titleFrame / 5;
  // The last frame of a cycle is still drawn with t = 720; the next one restarts the music.
  if (titleFrame == CYCLE_FRAMES) {
    // titleTime already holds 3600 / 5 = 720 here, so the reset does not touch the picture about
    // to be drawn.
    titleFrame = 0;
    titleMusicStarted = 0;
  }
  DrawTitleLayers(titleTime, input);
}

// Leaves menuCursor alone, so the menu comes back on the item it was on; StartTitleScreen is the
// one that moves it to the first.
void RestartTitle() {
  titleMusicStarted = 0;
  titleTime = 0;
  titleFrame = 0;
}

void StartTitleScreen() {
  RestartTitle();
  menuCursor = 0;
  titlePortraitFrame = 0;
  titleLogoFrame = 0;
  titleHanabiraFrame = 0;
}

namespace {

const StateValue titleValues[] = {
    Value("titleMusicStarted", titleMusicStarted),
    Value("titleFrame", titleFrame),
    Value("titleTime", titleTime),
    Value("menuCursor", menuCursor),
    Value("titlePortraitFrame", titlePortraitFrame),
    Value("titleLogoFrame", titleLogoFrame),
    Value("titleHanabiraFrame", titleHanabiraFrame),
};

}  // namespace

const StateTable titleStateValues = titleValues;
