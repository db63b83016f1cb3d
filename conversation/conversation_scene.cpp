#include "conversation/conversation_scene.h"

#include "conversation/pre_battle_script.h"
#include "platform/kit.h"
#include "shell/draw_helpers.h"
#include "shell/handovers.h"
#include "shell/input_latches.h"
#include "shell/scenes.h"
#include "shell/scripted_scene.h"
#include "state/asset_handles.h"
#include "state/outfit.h"

// clang-format off
int32_t officeRoomMap[ROOM_ROWS][ROOM_COLUMNS] = {
    {523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523},
    {523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523},
    {504, 549, 588, 550, 504, 581, 581, 578, 578, 578, 578, 578, 578, 579, 579, 579, 580, 580, 580, 582},
    {504,   0,   0,   0, 504,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {504,   0,   0,   0, 504,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {504,   0,   0,   0, 504,   0,   0,   0, 583, 583, 583, 583,   0,   0,   0,   0,   0,   0,   0,   0},
    {504,   0,   0,   0, 504,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {504,   0,   0,   0,   0,   0,   0,   0, 549, 585, 586, 550,   0,   0,   0,   0,   0, 551,   0,  17},
    {504,   0,   0,   0, 504,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {504,   0,   0,   0, 504,   0,   0,   0, 584, 584, 584, 584,   0,   0,   0,   0,   0,   0,   0,   0},
    {504,   0,   0,   0, 504,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {504,   0,   0,   0, 504,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {504, 504,   0, 504, 504, 581, 581, 578, 578, 578, 578, 578, 578, 579, 579, 579, 580, 580, 580, 582},
    {523, 523,   8, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523},
    {523, 523, 607, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523, 523},
};
// clang-format on

int32_t conversationState;
int32_t conversationStateStart;
int32_t conversationCrleoX;
int32_t conversationCrleoY;
int32_t conversationErizeX;
int32_t conversationErizeY;
int32_t conversationErizeImage;

namespace {

// The carpet under the room, in strips of whole columns. The row at y 224 is the doorway
// between the side room and the office, which carries the side room's carpet through.
struct CarpetStrip {
  int32_t firstX;
  int32_t lastX;  // the last strip runs past the screen's right edge
  int32_t frame;
  int32_t doorwayFrame;
};

constexpr int32_t DOORWAY_Y = 224;

const CarpetStrip carpetStrips[] = {
    {0, 159, 0, 0},
    {160, 223, 1, 0},
    {224, 479, 2, 2},
    {480, 735, 1, 1},
};

const ScriptClock talkClock = {&conversationFrame, &conversationState, &conversationStateStart};

const TalkLayout officeTalk = {
    {erizekaiwaPic, 95, 77, ERIZE_BLINK},
    {crleokaiwaPic, 345, 79, CRLEO_BLINK},
    purorofukidasi2Pic,
};

// The states the skip works in, and where it lands: the last lines before the battle.
constexpr int32_t FIRST_SKIPPABLE_STATE = 10;
constexpr int32_t LAST_SKIPPABLE_STATE = 224;
constexpr int32_t FADING_LINE_STATE = 225;
constexpr int32_t HAND_OVER_STATE = 235;
constexpr int32_t OFFICE_MUSIC_FADE_FRAMES = 50;
// Crleo stands until his walk out of the room after the battle.
constexpr int32_t LAST_STANDING_STATE = 320;
constexpr int32_t FIRST_POST_BATTLE_STATE = 250;
constexpr int32_t TALK_MUSIC_VOLUME = 102;

const FrameTrigger preBattleTriggers[] = {{50, 1}, {80, 4}};
const FrameTrigger postBattleTriggers[] = {{10050, 251}, {10080, 254}};

void DrawStandingCrleo() {
  DrawGraph(conversationCrleoX, conversationCrleoY, crleoPic[WalkStep(conversationFrame)], TRUE);
}

// Facing up, stepping in place, in the outfit she wears on the field.
void DrawErizeFacingUp() {
  ChooseOutfit();
  conversationErizeImage =
      OutfitSheetFrames(outfitSheet)[4 * FACING_UP + WalkStep(conversationFrame)];
  DrawGraph(conversationErizeX, conversationErizeY, conversationErizeImage, TRUE);
}

// The desk front at row 9, column 9 again, so that a sprite on that cell stands behind it.
void DrawFurnitureFront() { DrawGraph(288, 288, jimushoPic[27], TRUE); }

// Outside the skippable lines the latch keeps its value, so a skip button still held when the
// next talk reaches them does not skip again until it has been released.
void RunSkip(int input) {
  if (conversationState < FIRST_SKIPPABLE_STATE || conversationState > LAST_SKIPPABLE_STATE) return;
  DrawGraph(0, 0, blackbarPic[10], TRUE);
  if (RisingEdge(input, PAD_INPUT_2, pad2Latch)) EnterState(talkClock, FADING_LINE_STATE);
}

// Only a talk begun after the battle: a talk before it that is left waiting for 10050 frames
// stays where it is instead of jumping into the lines that follow the fight.
void RunPostBattleTriggers() {
  if (conversationState >= FIRST_POST_BATTLE_STATE) RunFrameTriggers(talkClock, postBattleTriggers);
}

// Her portrait alone before the first line. The start follows the frame, so that the first line,
// which a frame trigger enters, counts its t from the frame before it.
void ShowErizeBeforeFirstLine() {
  DrawGraph(officeTalk.left.x, officeTalk.left.y, erizekaiwaPic[0], TRUE);
  conversationStateStart = conversationFrame;
}

void FadeOfficeMusic(int32_t t) {
  if (t < OFFICE_MUSIC_FADE_FRAMES) {
    ChangeVolumeSoundMem((OFFICE_MUSIC_FADE_FRAMES - t) * 255 / 100, vmCompanyBgmSound);
  } else {
    StopSoundMem(vmCompanyBgmSound);
  }
}

void RunLine(int input) {
  int32_t t = StateTime(talkClock);
  const TalkLine* line = RunTalkLine(talkClock, officeTalk, preBattleScript, input);
  // Still the line's own t: on the frame it gives way to the next line the music stays stopped.
  if (line != nullptr && line->state == FADING_LINE_STATE) FadeOfficeMusic(t);
}

// Both talks begin with the two of them in their places and the door shut behind Erize.
void SetTheRoom() {
  conversationCrleoX = 320;
  conversationCrleoY = 160;
  conversationErizeX = 288;
  conversationErizeY = 256;
  officeRoomMap[OFFICE_DOOR_ROW][OFFICE_DOOR_COLUMN] = OFFICE_DOOR_CLOSED;
}

void RunState(int input) {
  if (conversationState == 1) {
    ShowErizeBeforeFirstLine();
  } else if (conversationState == HAND_OVER_STATE) {
    HandOverConversationToSecondStage();
  } else {
    RunLine(input);
  }
}

}  // namespace

void DrawOfficeRoom() {
  for (const CarpetStrip& strip : carpetStrips) {
    for (int32_t x = strip.firstX; x <= strip.lastX; x += TILE_SIZE) {
      for (int32_t y = 0; y < ROOM_ROWS * TILE_SIZE; y += TILE_SIZE) {
        int32_t frame = y == DOORWAY_Y ? strip.doorwayFrame : strip.frame;
        DrawGraph(x, y, juutanPic[frame], FALSE);
      }
    }
  }
  DrawRoomTiles(officeRoomMap);
}

// The talk after the battle adds its effects under the furniture front and over it, and Crleo's
// walk out in place of his standing sprite.
void UpdateConversationScene() {
  if (conversationState <= LAST_STANDING_STATE) DrawStandingCrleo();
  DrawErizeFacingUp();
  DrawFurnitureFront();
  RunFrameTriggers(talkClock, preBattleTriggers);
  int input = GetJoypadInputState(DX_INPUT_KEY_PAD1);
  RunSkip(input);
  RunPostBattleTriggers();
  RunState(input);
}

void StartPreBattleConversation() {
  conversationFrame = 0;
  conversationStateStart = 0;
  SetTheRoom();
  conversationState = 0;
  ChangeVolumeSoundMem(TALK_MUSIC_VOLUME, vmCompanyBgmSound);
}

void StartPostBattleConversation() {
  conversationFrame = 10000;
  SetTheRoom();
  conversationState = FIRST_POST_BATTLE_STATE;
  PlaySoundMem(vmBossBgmSound, DX_PLAYTYPE_LOOP);
  ChangeVolumeSoundMem(TALK_MUSIC_VOLUME, vmBossBgmSound);
}

namespace {

const StateValue conversationValues[] = {
    Value("conversationState", conversationState),
    Value("conversationStateStart", conversationStateStart),
    Value("conversationCrleoX", conversationCrleoX),
    Value("conversationCrleoY", conversationCrleoY),
    Value("conversationErizeX", conversationErizeX),
    Value("conversationErizeY", conversationErizeY),
};

}  // namespace

const StateTable conversationStateValues = conversationValues;
