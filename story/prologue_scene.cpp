#include "story/prologue_scene.h"

#include <span>

#include "common/draw_helpers.h"
#include "common/handovers.h"
#include "common/room_tiles.h"
#include "common/scripted_scene.h"
#include "common/walk_legs.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/facing.h"
#include "story/prologue_script.h"

int32_t prologueFrame;
int32_t prologueState;
int32_t prologueStateStart;
int32_t prologueShirucoX;
int32_t prologueShirucoY;
int32_t prologueErizeX;
int32_t prologueErizeY;

namespace {

// Trees around a clearing; the path comes up from the bottom left and leaves at the top.
// clang-format off
const int32_t prologueMap[ROOM_ROWS][ROOM_COLUMNS] = {
    {525, 525, 525, 525, 525, 525, 525, 525, 525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525},
    {525, 525, 525, 525, 525, 525, 525, 525, 525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525},
    {525, 525, 525, 525, 525, 525, 525, 525, 525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525},
    {525, 525, 525, 525, 525, 525, 525, 525, 525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525},
    {525, 525, 525, 525, 525, 525,   0,   0,   0,   0,   0,   0,   0,   0, 525, 525, 525, 525, 525, 525},
    {525, 525, 525, 525, 525, 525,   0,   0,   0,   0,   0,   0,   0,   0, 525, 525, 525, 525, 525, 525},
    {525, 525, 525, 525, 525, 525,   0,   0,   0,   0,   0,   0,   0,   0, 525, 525, 525, 525, 525, 525},
    {525,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 525, 525, 525, 525, 525, 525},
    {525,   0,   0, 525, 525, 525,   0,   0,   0,   0,   0,   0,   0,   0, 525, 525, 525, 525, 525, 525},
    {525,   0,   0, 525, 525, 525,   0,   0,   0,   0,   0,   0,   0,   0, 525, 525, 525, 525, 525, 525},
    {525,   0,   0, 525, 525, 525,   0,   0,   0,   0,   0,   0,   0,   0, 525, 525, 525, 525, 525, 525},
    {525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525},
    {525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525},
    {525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525},
    {525,   0,   0, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525, 525},
};
// clang-format on

const TalkLayout forestTalk = {
    {shirucokaiwaPic, 95, 77, NO_BLINK},
    {erizekaiwaPic, 329, 79, ERIZE_BLINK},
    purorofukidasiPic,
};

const ScriptClock prologueClock = {&prologueFrame, &prologueState, &prologueStateStart};

const FrameTrigger frameTriggers[] = {{980, 1}, {1020, 4}};

constexpr int32_t ERIZE_LEAVES_STATE = 300;
constexpr int32_t ERIZE_GONE_STATE = 305;
constexpr int32_t SHIRUCO_LEAVES_STATE = 310;
constexpr int32_t SYNOPSIS_STATE = 313;
// The music fades out over 100 frames of the synopsis, and the field starts 100 frames after.
constexpr int32_t SYNOPSIS_FADE_START = 3530;
constexpr int32_t SYNOPSIS_FADE_END = 3630;
constexpr int32_t SYNOPSIS_END = 3730;
// Shiruco looks up the path ahead until this frame, then turns round to Erize.
constexpr int32_t SHIRUCO_TURNS = 800;

const Walker shiruco = {&prologueShirucoX, &prologueShirucoY, sirucoPic, &prologueFrame};
const Walker erize = {&prologueErizeX, &prologueErizeY, erize1Pic, &prologueFrame};

// Up the path, right along row 7 and up to the top of the clearing.
const WalkLeg shirucoWayIn[] = {
    {32, 480, 32, 224, FACING_UP, STEPS_WITH_DISTANCE},
    {32, 224, 288, 224, FACING_RIGHT, STEPS_WITH_DISTANCE},
    {288, 224, 288, 64, FACING_UP, STEPS_WITH_DISTANCE},
};
// Behind Shiruco on the same path, to the middle of the clearing.
const WalkLeg erizeWayIn[] = {
    {64, 480, 64, 224, FACING_UP, STEPS_WITH_DISTANCE},
    {64, 224, 320, 224, FACING_RIGHT, STEPS_WITH_DISTANCE},
    {320, 224, 320, 192, FACING_UP, STEPS_WITH_DISTANCE},
};
// Back down the path and off the bottom of the screen.
const WalkLeg erizeWayOut[] = {
    {320, 192, 320, 224, FACING_DOWN, STEPS_WITH_DISTANCE},
    {320, 224, 32, 224, FACING_LEFT, STEPS_WITH_DISTANCE},
    {32, 224, 32, 640, FACING_DOWN, STEPS_WITH_DISTANCE},
};
// Up the path at the top; once past the screen's edge she glides on without stepping.
const WalkLeg shirucoWayOut[] = {
    {288, 64, 288, 0, FACING_UP, STEPS_WITH_DISTANCE},
    {288, 0, 288, -64, FACING_UP, GLIDES},
};

void Stand(const Walker& walker, int32_t facing, int32_t step) {
  DrawGraph(*walker.x, *walker.y, walker.sheet[4 * facing + step], TRUE);
}

// At the top of the clearing Shiruco looks up the path ahead, stepping in place, until she turns
// round to Erize.
void WalkShirucoIn() {
  Walk(shiruco, shirucoWayIn);
  if (!At(shiruco, 288, 64)) return;
  if (prologueFrame < SHIRUCO_TURNS) {
    Stand(shiruco, FACING_UP, WalkStep(prologueFrame));
  } else {
    Stand(shiruco, FACING_DOWN, 0);
  }
}

// In the middle of the clearing Erize steps in place, facing Shiruco.
void WalkErizeIn() {
  Walk(erize, erizeWayIn);
  if (At(erize, 320, 192)) Stand(erize, FACING_UP, WalkStep(prologueFrame));
}

// Erize's surprise as she reaches the clearing, and Shiruco's as she turns round.
void DrawMarks() {
  if (prologueFrame >= 470 && prologueFrame <= 570) {
    DrawGraph(prologueErizeX + 32, prologueErizeY, rrrrrPic[prologueFrame % 50 / 10], TRUE);
  }
  if (prologueFrame >= 865 && prologueFrame <= 959) {
    DrawGraph(prologueShirucoX + 32, prologueShirucoY - 32, juutanPic[12], TRUE);
  }
}

void WalkErizeOut() {
  Walk(erize, erizeWayOut);
  if (At(erize, 32, 640)) EnterState(prologueClock, ERIZE_GONE_STATE);
}

void WalkShirucoOut() {
  Walk(shiruco, shirucoWayOut);
  if (At(shiruco, 288, -64)) EnterState(prologueClock, SYNOPSIS_STATE);
}

// The synopsis rises 2 pixels every 5 frames; nothing hurries it.
void ShowSynopsis(int32_t t) {
  DrawGraph(0, static_cast<int32_t>(510 - t / 2.5), gaiyouPic[0], TRUE);
  if (t >= SYNOPSIS_FADE_START && t < SYNOPSIS_FADE_END) {
    ChangeVolumeSoundMem((SYNOPSIS_FADE_END - t) * 255 / 100, vmProroBgmSound);
  }
  if (t == SYNOPSIS_END) HandOverPrologueToField();
}

void RunState(int input) {
  switch (prologueState) {
    case 1:
      DrawGraph(forestTalk.left.x, forestTalk.left.y, shirucokaiwaPic[0], TRUE);
      break;
    case ERIZE_LEAVES_STATE:
      WalkErizeOut();
      break;
    case SHIRUCO_LEAVES_STATE:
      WalkShirucoOut();
      break;
    case SYNOPSIS_STATE:
      ShowSynopsis(StateTime(prologueClock));
      break;
    default:
      RunTalkLine(prologueClock, forestTalk, prologueScript, input);
  }
}

}  // namespace

// The ground on every cell, then the trees.
void DrawPrologueForest() {
  for (int32_t row = 0; row < ROOM_ROWS; ++row) {
    for (int32_t column = 0; column < ROOM_COLUMNS; ++column) {
      DrawGraph(column * TILE_SIZE, row * TILE_SIZE, sotoPic[5], FALSE);
    }
  }
  DrawRoomTiles(prologueMap);
}

void UpdatePrologueScene() {
  if (prologueState < SHIRUCO_LEAVES_STATE) WalkShirucoIn();
  if (prologueState < ERIZE_LEAVES_STATE) WalkErizeIn();
  DrawMarks();
  RunFrameTriggers(prologueClock, frameTriggers);
  RunState(GetJoypadInputState(DX_INPUT_KEY_PAD1));
}

void ResetPrologue() {
  prologueFrame = 0;
  prologueShirucoX = shirucoWayIn[0].fromX;
  prologueShirucoY = shirucoWayIn[0].fromY;
  prologueErizeX = erizeWayIn[0].fromX;
  prologueErizeY = erizeWayIn[0].fromY;
  prologueState = 0;
}

namespace {

const StateValue prologueValues[] = {
    Value("prologueState", prologueState),       Value("prologueStateStart", prologueStateStart),
    Value("prologueShirucoX", prologueShirucoX), Value("prologueShirucoY", prologueShirucoY),
    Value("prologueErizeX", prologueErizeX),     Value("prologueErizeY", prologueErizeY),
};

}  // namespace

const StateTable prologueStateValues = prologueValues;
