#include "story/prologue_scene.h"

#include "conversation/line_rules.h"
#include "conversation/room_tiles.h"
#include "field/field_map.h"
#include "field/field_reset.h"
#include "platform/kit.h"
#include "shell/draw_helpers.h"
#include "shell/scenes.h"
#include "shell/state_values.h"
#include "state/asset_handles.h"
#include "story/prologue_script.h"
#include "title/game_over_scene.h"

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

// Sheet rows: facing down, right, left, up.
constexpr int32_t DOWN = 0;
constexpr int32_t RIGHT = 4;
constexpr int32_t LEFT = 8;
constexpr int32_t UP = 12;

constexpr int32_t ERIZE_LEAVES_STATE = 300;
constexpr int32_t SHIRUCO_LEAVES_STATE = 310;
constexpr int32_t SYNOPSIS_STATE = 313;
// The music fades out over 100 frames of the synopsis, and the field starts 100 frames after.
constexpr int32_t SYNOPSIS_FADE_START = 3530;
constexpr int32_t SYNOPSIS_FADE_END = 3630;
constexpr int32_t SYNOPSIS_END = 3730;

// Four step pictures per row, each shown for 8 pixels or frames of a 32 cycle.
int32_t Step(int32_t row, int32_t counter) { return row + WalkStep(counter); }

void DrawShiruco(int32_t frame) {
  DrawGraph(prologueShirucoX, prologueShirucoY, sirucoPic[frame], TRUE);
}

void DrawErize(int32_t frame) { DrawGraph(prologueErizeX, prologueErizeY, erize1Pic[frame], TRUE); }

// Up the path, right along row 7 and up to the top of the clearing, where she looks up the path
// ahead until frame 800 and then turns round to Erize.
void WalkShirucoIn() {
  if (prologueShirucoX == 32 && prologueShirucoY > 224) {
    prologueShirucoY -= 1;
    DrawShiruco(Step(UP, prologueShirucoY));
  }
  if (prologueShirucoY == 224 && prologueShirucoX < 288) {
    prologueShirucoX += 1;
    DrawShiruco(Step(RIGHT, prologueShirucoX));
  }
  if (prologueShirucoX == 288 && prologueShirucoY > 64) {
    prologueShirucoY -= 1;
    DrawShiruco(Step(UP, prologueShirucoY));
  }
  if (prologueShirucoX == 288 && prologueShirucoY == 64) {
    DrawShiruco(prologueFrame < 800 ? Step(UP, prologueFrame) : DOWN);
  }
}

// Behind Shiruco on the same path, to the middle of the clearing, stepping in place there.
void WalkErizeIn() {
  if (prologueErizeX == 64 && prologueErizeY > 224) {
    prologueErizeY -= 1;
    DrawErize(Step(UP, prologueErizeY));
  }
  if (prologueErizeY == 224 && prologueErizeX < 320) {
    prologueErizeX += 1;
    DrawErize(Step(RIGHT, prologueErizeX));
  }
  if (prologueErizeX == 320) {
    if (prologueErizeY >= 193) {
      prologueErizeY -= 1;
      DrawErize(Step(UP, prologueErizeY));
    }
    if (prologueErizeY == 192) DrawErize(Step(UP, prologueFrame));
  }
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

void RunFrameTriggers() {
  if (prologueFrame == 980) prologueState = 1;
  if (prologueFrame == 1020) prologueState = 4;
}

void EnterState(int32_t state) {
  prologueState = state;
  prologueStateStart = prologueFrame;
}

// Back down the path and off the bottom of the screen.
void WalkErizeOut() {
  if (prologueErizeX == 320 && prologueErizeY < 224) {
    prologueErizeY += 1;
    DrawErize(Step(DOWN, prologueErizeY));
  }
  if (prologueErizeY == 224 && prologueErizeX > 32) {
    prologueErizeX -= 1;
    DrawErize(Step(LEFT, prologueErizeX));
  }
  if (prologueErizeX == 32 && prologueErizeY <= 639) {
    prologueErizeY += 1;
    DrawErize(Step(DOWN, prologueErizeY));
  }
  if (prologueErizeX == 32 && prologueErizeY == 640) EnterState(305);
}

// Up the path at the top; once past the screen's edge she glides on without stepping.
void WalkShirucoOut() {
  if (prologueShirucoY > 0) {
    prologueShirucoY -= 1;
    DrawShiruco(Step(UP, prologueShirucoY));
  }
  if (prologueShirucoY <= 0 && prologueShirucoY >= -63) {
    prologueShirucoY -= 1;
    DrawShiruco(UP);
  }
  if (prologueShirucoY == -64) EnterState(SYNOPSIS_STATE);
}

void HandOverToField() {
  StopSoundMem(vmProroBgmSound);
  ChangeVolumeSoundMem(255, vmProroBgmSound);
  StopSoundMem(vmProroBgmSound);
  currentScene = SCENE_FIELD;
  ResetFieldForNewGame();
  gameOverFrame = 0;
}

// The synopsis rises 2 pixels every 5 frames; nothing hurries it.
void ShowSynopsis(int32_t t) {
  DrawGraph(0, static_cast<int32_t>(510 - t / 2.5), gaiyouPic[0], TRUE);
  if (t >= SYNOPSIS_FADE_START && t < SYNOPSIS_FADE_END) {
    ChangeVolumeSoundMem((SYNOPSIS_FADE_END - t) * 255 / 100, vmProroBgmSound);
  }
  if (t == SYNOPSIS_END) HandOverToField();
}

void RunTalkLine(int input, int32_t t) {
  const TalkLine* line = FindTalkLine(prologueScript, prologueState);
  if (line == nullptr) return;
  DrawTalkLine(forestTalk, *line, t);
  if (LineAdvances(*line, input, t)) EnterState(line->next);
}

void RunState(int input) {
  int32_t t = prologueFrame - prologueStateStart;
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
      ShowSynopsis(t);
      break;
    default:
      RunTalkLine(input, t);
  }
}

const StateValue prologueValues[] = {
    {"prologueState", &prologueState, 1},       {"prologueStateStart", &prologueStateStart, 1},
    {"prologueShirucoX", &prologueShirucoX, 1}, {"prologueShirucoY", &prologueShirucoY, 1},
    {"prologueErizeX", &prologueErizeX, 1},     {"prologueErizeY", &prologueErizeY, 1},
};

}  // namespace

const StateTable prologueStateValues = prologueValues;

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
  RunFrameTriggers();
  RunState(GetJoypadInputState(DX_INPUT_KEY_PAD1));
}

void ResetPrologue() {
  prologueFrame = 0;
  prologueShirucoX = 32;
  prologueShirucoY = 480;
  prologueErizeX = 64;
  prologueErizeY = 480;
  prologueState = 0;
}
