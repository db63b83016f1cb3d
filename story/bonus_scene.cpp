#include "story/bonus_scene.h"

#include "common/handovers.h"
#include "common/input_latches.h"
#include "common/line_rules.h"
#include "common/screen.h"
#include "common/scripted_scene.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/progress.h"
#include "state/run_start.h"
#include "story/bonus_script.h"

int32_t bonusState;
int32_t bonusFrame;
int32_t bonusStateStart;

namespace {

const ScriptClock bonusClock = {&bonusFrame, &bonusState, &bonusStateStart};

// The first picture at frame 100 and the second at 200, whatever the player does.
const FrameTrigger frameTriggers[] = {{100, 1}, {200, 4}};

constexpr int32_t FIRST_PICTURE_STATE = 1;
constexpr int32_t CLOSE_STATE = 155;
// Up to here the first room and look; from the next state on the second.
constexpr int32_t LAST_FIRST_ROOM_STATE = 111;
constexpr int32_t STEP_MINIMUM = 50;  // t a press needs before it moves the show on

constexpr int32_t MUSIC_FADE_FRAMES = 100;
constexpr int32_t CLOSE_FRAMES = 200;

constexpr int32_t ERIZE_X = 235;
constexpr int32_t ERIZE_Y = 5;
// Half shut, shut and half shut again once every 400 frames of the scene.
constexpr Blink COSTUME_BLINK = {400, 224, 228, 232, 236};

// Where a slot's sheet is drawn.
struct Slot {
  const int* sheet;
  int32_t x;
  int32_t y;
};

const Slot leftUp = {kyaraleftupPic, 0, 100};
const Slot leftDown = {kyaraleftdownPic, 0, 330};
const Slot rightUp = {kyararightupPic, 340, 50};
const Slot rightDown = {kyararightdownPic, 400, 160};

void DrawRoomAndErize() {
  bool firstRoom = bonusState <= LAST_FIRST_ROOM_STATE;
  DrawGraph(0, 0, musicshirucoPic[firstRoom ? 3 : 2], TRUE);
  DrawBlinkingPortrait(aoishouerizePic + (firstRoom ? 3 : 0), ERIZE_X, ERIZE_Y, COSTUME_BLINK,
                       bonusFrame);
}

void DrawSlot(const Slot& slot, const SlotPicture& picture, int32_t t) {
  if (picture.frame == NO_PICTURE || t < picture.from) return;
  DrawGraph(slot.x, slot.y, slot.sheet[picture.frame], TRUE);
}

void DrawStep(const BonusStep& step, int32_t t) {
  if (step.mark) DrawGraph(300, 108, hyoujouPic[1], TRUE);
  DrawSlot(leftUp, step.leftUp, t);
  DrawSlot(leftDown, step.leftDown, t);
  DrawSlot(rightUp, step.rightUp, t);
  DrawSlot(rightDown, step.rightDown, t);
}

const BonusStep* FindStep(int32_t state) {
  for (const BonusStep& step : bonusScript) {
    if (step.state == state) return &step;
  }
  return nullptr;
}

// States without a step (the wait for the first picture) take no press.
void RunStep(int input) {
  const BonusStep* step = FindStep(bonusState);
  if (step == nullptr) return;
  int32_t t = StateTime(bonusClock);
  DrawStep(*step, t);
  if (PressAdvances(input, t, STEP_MINIMUM)) EnterState(bonusClock, step->next);
}

// The start follows the frame, so that the state the next trigger sets counts its t from the
// frame before it.
void ShowFirstPicture() {
  DrawGraph(rightUp.x, rightUp.y, rightUp.sheet[0], TRUE);
  bonusStateStart = bonusFrame;
}

// A white screen after a continued game, the third room after a new one; the music fades out,
// and the title restarts 100 frames later.
void Close() {
  int32_t t = StateTime(bonusClock);
  if (continuedRun == 1) {
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GetColor(255, 255, 255), TRUE);
  } else {
    DrawGraph(0, 0, musicshirucoPic[4], TRUE);
  }
  if (t >= 0 && t <= MUSIC_FADE_FRAMES) {
    ChangeVolumeSoundMem((MUSIC_FADE_FRAMES - t) * 255 / MUSIC_FADE_FRAMES, vmOmakeBgmSound);
  }
  if (t == CLOSE_FRAMES) HandOverBonusToTitle();
}

void RunState(int input) {
  switch (bonusState) {
    case FIRST_PICTURE_STATE:
      ShowFirstPicture();
      break;
    case CLOSE_STATE:
      Close();
      break;
    default:
      RunStep(input);
  }
}

}  // namespace

void UpdateBonusScene() {
  bonusFrame += 1;
  DrawRoomAndErize();
  RunFrameTriggers(bonusClock, frameTriggers);
  int input = GetJoypadInputState(DX_INPUT_KEY_PAD1);
  if (ConfirmPressed(input)) HandOverBonusToTitle();
  RunState(input);
}

void StartBonusScene() {
  bonusState = 0;
  bonusFrame = 0;
  bonusStateStart = 0;
  bonusMusicUnlocked = 1;
  PlaySoundMem(vmOmakeBgmSound, DX_PLAYTYPE_LOOP, TRUE);
  ChangeVolumeSoundMem(255, vmOmakeBgmSound);
}

namespace {

const StateValue bonusValues[] = {
    Value("bonusFrame", bonusFrame),
    Value("bonusState", bonusState),
    Value("bonusStateStart", bonusStateStart),
};

}  // namespace

const StateTable bonusStateValues = bonusValues;
