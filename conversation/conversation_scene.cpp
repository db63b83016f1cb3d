#include "conversation/conversation_scene.h"

#include "common/draw_helpers.h"
#include "common/handovers.h"
#include "common/input_latches.h"
#include "common/screen.h"
#include "common/scripted_scene.h"
#include "common/walk_legs.h"
#include "conversation/post_battle_script.h"
#include "conversation/pre_battle_script.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/facing.h"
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

int32_t conversationFrame;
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

// Where the skip lands: the last lines before the battle.
constexpr int32_t FADING_LINE_STATE = 225;
constexpr int32_t HAND_OVER_STATE = 235;
constexpr int32_t OFFICE_MUSIC_FADE_FRAMES = 50;
// Crleo stands until his walk out of the room after the battle.
constexpr int32_t LAST_STANDING_STATE = 320;
constexpr int32_t TALK_MUSIC_VOLUME = 102;

// The talk after the battle: Crleo's portrait before his first line, his last spell and Erize
// knocked down by it, his walk out, the battle music fading and the screen turning white.
constexpr int32_t FIRST_POST_BATTLE_STATE = 250;
constexpr int32_t CRLEO_BEFORE_FIRST_LINE_STATE = 251;
constexpr int32_t LAST_TRY_STATE = 305;
constexpr int32_t LAST_SPELL_STATE = 308;
constexpr int32_t ERIZE_DOWN_STATE = 309;
constexpr int32_t CRLEO_LOOKS_ON_STATE = 310;
constexpr int32_t ERIZE_COMES_ROUND_STATE = 311;
constexpr int32_t WALK_OUT_STATE = 321;
constexpr int32_t ERIZE_LAST_LINE_STATE = 322;
constexpr int32_t BOSS_MUSIC_FADE_STATE = 323;
constexpr int32_t WHITE_OUT_STATE = 325;

constexpr int32_t LAST_SPELL_FRAMES = 360;
constexpr int32_t ERIZE_DOWN_FRAMES = 100;
constexpr int32_t ERIZE_GROANS_T = 80;
constexpr int32_t CRLEO_LOOKS_ON_FRAMES = 220;
constexpr int32_t BOSS_MUSIC_FADE_FRAMES = 80;
constexpr int32_t BOSS_MUSIC_FADE_ENDS = 250;
constexpr int32_t ENDING_MUSIC_T = 284;
constexpr int32_t WHITE_OUT_FRAMES = 400;

constexpr int32_t ERIZE_HURT = 4;     // her portrait's frame from the spell on
constexpr int32_t SPELL_BUBBLE = 63;  // Crleo's words as he casts it
// She shakes under the spell: 3 pixels lower for the first 10 frames of every 20.
constexpr int32_t SHAKE_PERIOD = 20;
constexpr int32_t SHAKE_DOWN = 10;
constexpr int32_t SHAKE_DEPTH = 3;
// Knocked down 4 pixels a frame until she lies on the desk's cell.
constexpr int32_t ERIZE_FALL_STEP = 4;
constexpr int32_t ERIZE_HIT_Y = 260;
constexpr int32_t ERIZE_FALLEN_Y = 288;
// A sparkle column starts again from the top before it falls this far.
constexpr int32_t SPARKLE_FALL = 140;

const FrameTrigger preBattleTriggers[] = {{50, 1}, {80, 4}};
const FrameTrigger postBattleTriggers[] = {{10050, 251}, {10080, 254}};

// Lights around Crleo while he readies the spell, each an animation of its own row of the sheet.
struct LastTryLight {
  int32_t row;
  int32_t x;
  int32_t y;
};

const LastTryLight lastTryLights[] = {
    {0, 300, 172}, {1, 356, 172}, {2, 312, 192}, {3, 344, 192}, {4, 328, 144},
};
constexpr int32_t LAST_TRY_ROW_FRAMES = 8;

// The spell flashes the whole screen in one colour after another, each for 10 frames of every 100.
struct SpellFlash {
  int32_t first;
  int32_t last;
  int32_t red, green, blue;
};

const SpellFlash spellFlashes[] = {
    {10, 19, 0, 0, 255},   {30, 39, 0, 255, 200}, {50, 59, 0, 255, 0},
    {70, 79, 255, 200, 0}, {90, 99, 255, 0, 0},
};
constexpr int32_t SPELL_FLASH_PERIOD = 100;

const Walker crleo = {&conversationCrleoX, &conversationCrleoY, crleoPic, &conversationFrame};
// Down from his place, left past the desk, down to the row of the side room's doorway, left to
// the door and down through it, off the bottom of the screen.
const WalkLeg crleoWayOut[] = {
    {320, 160, 320, 192, FACING_DOWN, STEPS_WITH_CLOCK},
    {320, 192, 160, 192, FACING_LEFT, STEPS_WITH_DISTANCE},
    {160, 192, 160, 224, FACING_DOWN, STEPS_WITH_DISTANCE},
    {160, 224, 64, 224, FACING_LEFT, STEPS_WITH_DISTANCE},
    {64, 224, 64, 512, FACING_DOWN, STEPS_WITH_DISTANCE},
};
constexpr int32_t DOOR_X = 64;
constexpr int32_t DOOR_OPENS_Y = 416;
constexpr int32_t CRLEO_GONE_Y = 512;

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

// The first speaker's portrait alone, eyes open, before the first line. The start follows the
// frame, so that the first line, which a frame trigger enters, counts its t from the frame before
// it.
void ShowPortraitBeforeFirstLine(const Speaker& speaker) {
  DrawSpeaker(speaker, 0, 0);
  conversationStateStart = conversationFrame;
}

void FadeOfficeMusic(int32_t t) {
  if (t < OFFICE_MUSIC_FADE_FRAMES) {
    ChangeVolumeSoundMem((OFFICE_MUSIC_FADE_FRAMES - t) * 255 / 100, vmCompanyBgmSound);
  } else {
    StopSoundMem(vmCompanyBgmSound);
  }
}

// The battle music fades from the talk's volume to nothing, then stops.
void FadeBossMusic(int32_t t) {
  if (t < BOSS_MUSIC_FADE_FRAMES) {
    ChangeVolumeSoundMem((BOSS_MUSIC_FADE_FRAMES - t) * 255 / 200, vmBossBgmSound);
  }
  if (t == BOSS_MUSIC_FADE_FRAMES) StopSoundMem(vmBossBgmSound);
}

std::span<const TalkLine> CurrentScript() {
  return conversationState < FIRST_POST_BATTLE_STATE ? preBattleScript : postBattleScript;
}

void RunLine(int input) {
  int32_t t = StateTime(talkClock);
  const TalkLine* line = RunTalkLine(talkClock, officeTalk, CurrentScript(), input);
  if (line == nullptr) return;
  // Still the line's own t: on the frame it gives way to the next line the music stays stopped.
  if (line->state == FADING_LINE_STATE) FadeOfficeMusic(t);
  if (line->state == LAST_TRY_STATE && conversationState == LAST_SPELL_STATE) {
    PlaySoundMem(bgmTraiSound, DX_PLAYTYPE_BACK);
  }
}

void Fall(int32_t& drop, int32_t speed) { drop = drop + speed >= SPARKLE_FALL ? 0 : drop + speed; }

// Each column falls at its own speed; every sparkle twinkles between the two pictures of its pair.
void RainSparkles() {
  Fall(sparkleDrop3, 3);
  Fall(sparkleDrop2, 2);
  Fall(sparkleDrop1, 1);
  int32_t twinkle = conversationFrame % 10 / 5;
  for (const Sparkle& sparkle : lastSpellSparkles) {
    DrawGraph(sparkle.x, sparkle.y + *sparkle.drop, tiisaihosiPic[sparkle.pair + twinkle], TRUE);
  }
}

// The picture 0..7 of the spell's lights and the birds, each held for 8 frames.
int32_t StepOfEight() { return conversationFrame % 64 / 8; }

void DrawLastTry() {
  int32_t step = StepOfEight();
  for (const LastTryLight& light : lastTryLights) {
    DrawGraph(light.x, light.y, lasttryPic[LAST_TRY_ROW_FRAMES * light.row + step], TRUE);
  }
}

// The spell's rain and the lights around Crleo lie on the floor, behind the desk front.
void DrawSpellUnderFurniture() {
  if (conversationState == LAST_SPELL_STATE) RainSparkles();
  if (conversationState >= LAST_TRY_STATE && conversationState <= LAST_SPELL_STATE) DrawLastTry();
}

// She drops behind the desk front; the sound comes as she is hit, on her first step down.
void KnockErizeDown() {
  if (conversationErizeY >= ERIZE_FALLEN_Y) return;
  conversationErizeY += ERIZE_FALL_STEP;
  if (conversationErizeY == ERIZE_HIT_Y) PlaySoundMem(bgmDamage2Sound, DX_PLAYTYPE_BACK);
}

// Birds circle her dazed head, over the desk front, until the scene is left.
void DrawDizzyBirds() { DrawGraph(292, 283, piyopiyoPic[StepOfEight()], TRUE); }

void DrawOverFurniture() {
  if (conversationState == ERIZE_DOWN_STATE) KnockErizeDown();
  if (conversationState > ERIZE_DOWN_STATE) DrawDizzyBirds();
}

// The door opens as he comes up to it, and he walks on out of the room.
void WalkCrleoOut() {
  Walk(crleo, crleoWayOut);
  if (At(crleo, DOOR_X, DOOR_OPENS_Y)) {
    officeRoomMap[OFFICE_DOOR_ROW][OFFICE_DOOR_COLUMN] = OFFICE_DOOR_OPEN;
    PlaySoundMem(bgmDoorSound, DX_PLAYTYPE_BACK);
  }
}

void FlashSpellColours(int32_t t) {
  int32_t u = t % SPELL_FLASH_PERIOD;
  for (const SpellFlash& flash : spellFlashes) {
    if (u >= flash.first && u <= flash.last) {
      DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GetColor(flash.red, flash.green, flash.blue),
              TRUE);
    }
  }
}

// Over the flashing colours Erize shakes, hurt, while Crleo speaks his spell.
void CastLastSpell(int32_t t) {
  FlashSpellColours(t);
  int32_t shake = t % SHAKE_PERIOD < SHAKE_DOWN ? SHAKE_DEPTH : 0;
  DrawGraph(officeTalk.left.x, officeTalk.left.y + shake, erizekaiwaPic[ERIZE_HURT], TRUE);
  DrawSpeaker(officeTalk.right, BLINKING, t);
  DrawBubble(officeTalk.bubbles, RIGHT_BUBBLE_X, SPELL_BUBBLE, SHOWN, t);
  if (t >= LAST_SPELL_FRAMES) EnterState(talkClock, ERIZE_DOWN_STATE);
}

void ShowErizeDown(int32_t t) {
  DrawSpeaker(officeTalk.right, BLINKING, t);
  if (t == ERIZE_GROANS_T) PlaySoundMem(bgmDamage3Sound, DX_PLAYTYPE_BACK);
  if (t >= ERIZE_DOWN_FRAMES) EnterState(talkClock, CRLEO_LOOKS_ON_STATE);
}

void ShowCrleoLookingOn(int32_t t) {
  DrawSpeaker(officeTalk.right, BLINKING, t);
  if (t >= CRLEO_LOOKS_ON_FRAMES) EnterState(talkClock, ERIZE_COMES_ROUND_STATE);
}

void WaitForCrleoToLeave() {
  if (At(crleo, DOOR_X, CRLEO_GONE_Y)) EnterState(talkClock, ERIZE_LAST_LINE_STATE);
}

void RunBossMusicFade(int32_t t) {
  FadeBossMusic(t);
  if (t >= BOSS_MUSIC_FADE_ENDS) EnterState(talkClock, WHITE_OUT_STATE);
}

// The white covers everything until the ending takes over; its music begins under the white.
void WhiteOut(int32_t t) {
  DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GetColor(255, 255, 255), TRUE);
  if (t == ENDING_MUSIC_T) PlaySoundMem(vmEndingBgmSound, DX_PLAYTYPE_BACK);
  if (t == WHITE_OUT_FRAMES) HandOverConversationToEnding();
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
  int32_t t = StateTime(talkClock);
  switch (conversationState) {
    case 1:
      ShowPortraitBeforeFirstLine(officeTalk.left);
      break;
    case HAND_OVER_STATE:
      HandOverConversationToSecondStage();
      break;
    case CRLEO_BEFORE_FIRST_LINE_STATE:
      ShowPortraitBeforeFirstLine(officeTalk.right);
      break;
    case LAST_SPELL_STATE:
      CastLastSpell(t);
      break;
    case ERIZE_DOWN_STATE:
      ShowErizeDown(t);
      break;
    case CRLEO_LOOKS_ON_STATE:
      ShowCrleoLookingOn(t);
      break;
    case WALK_OUT_STATE:
      WaitForCrleoToLeave();
      break;
    case BOSS_MUSIC_FADE_STATE:
      RunBossMusicFade(t);
      break;
    case WHITE_OUT_STATE:
      WhiteOut(t);
      break;
    default:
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
  if (conversationState <= LAST_STANDING_STATE) {
    DrawStandingCrleo();
  } else {
    WalkCrleoOut();
  }
  DrawErizeFacingUp();
  DrawSpellUnderFurniture();
  DrawFurnitureFront();
  DrawOverFurniture();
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
  sparkleDrop3 = 0;
  sparkleDrop2 = 0;
  sparkleDrop1 = 0;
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
    Value("sparkleDrop1", sparkleDrop1),
    Value("sparkleDrop2", sparkleDrop2),
    Value("sparkleDrop3", sparkleDrop3),
    Value("officeRoomDoorCell", officeRoomMap[OFFICE_DOOR_ROW][OFFICE_DOOR_COLUMN]),
};

}  // namespace

const StateTable conversationStateValues = conversationValues;
