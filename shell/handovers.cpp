#include "common/handovers.h"

#include "battle/second_stage.h"
#include "common/input_latches.h"
#include "conversation/conversation_scene.h"
#include "field/field_reset.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "story/bonus_scene.h"
#include "story/ending_scene.h"
#include "story/music_box_scene.h"
#include "story/prologue_scene.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

namespace {

// The tracks the music box can play, in load order.
const int* const musicTracks[] = {
    &vmBossBgmSound,    &vmTitleBgmSound, &vmGameoverBgmSound, &vmFieldBgmSound,
    &vmCompanyBgmSound, &vmProroBgmSound, &vmEndingBgmSound,   &vmOmakeBgmSound,
};

}  // namespace

void EnterFirstScene() {
  currentScene = SCENE_TITLE;
  StartTitleScreen();
  ClearGameOverFrame();
  ClearProgress();
  ReleaseAllLatches();
}

// The prologue music loops only from the four-item menu; the shorter menus play it once.
void HandOverTitleToPrologue(int prologueMusicPlayType) {
  currentScene = SCENE_PROLOGUE;
  ResetPrologue();
  StopSoundMem(vmTitleBgmSound);
  PlaySoundMem(vmProroBgmSound, prologueMusicPlayType, TRUE);
}

void HandOverTitleToField() {
  currentScene = SCENE_FIELD;
  ResetFieldForContinue();
  StopSoundMem(vmTitleBgmSound);
}

void HandOverTitleToMusicBox() {
  currentScene = SCENE_MUSIC_BOX;
  ResetMusicBox();
  StopSoundMem(vmTitleBgmSound);
}

void HandOverTitleToBonus() {
  currentScene = SCENE_BONUS;
  StartBonusScene();
  StopSoundMem(vmTitleBgmSound);
}

// The music is stopped on both sides of its volume change, so that it rests at full volume for
// the next time it plays.
void HandOverPrologueToField() {
  StopSoundMem(vmProroBgmSound);
  ChangeVolumeSoundMem(255, vmProroBgmSound);
  StopSoundMem(vmProroBgmSound);
  currentScene = SCENE_FIELD;
  ResetFieldForNewGame();
  ClearGameOverFrame();
}

// The office music plays on into the talk.
void HandOverFieldToConversation() {
  currentScene = SCENE_CONVERSATION;
  StartPreBattleConversation();
}

void HandOverFieldToGameOver() {
  currentScene = SCENE_GAME_OVER;
  StopSoundMem(vmFieldBgmSound);
  StopSoundMem(vmCompanyBgmSound);
  EnterGameOver();
}

void HandOverConversationToSecondStage() {
  currentScene = SCENE_SECOND_STAGE;
  StartSecondStage();
  ClearGameOverFrame();
  StopSoundMem(vmCompanyBgmSound);
}

void HandOverSecondStageToConversation() {
  currentScene = SCENE_CONVERSATION;
  StartPostBattleConversation();
}

void HandOverSecondStageToGameOver() {
  StopSoundMem(vmBossBgmSound);
  currentScene = SCENE_GAME_OVER;
  EnterGameOver();
}

// The ending music, started by the talk's last state, plays on into the ending.
void HandOverConversationToEnding() {
  currentScene = SCENE_ENDING;
  StartEnding();
  endingMusicUnlocked = 1;
  StopSoundMem(vmBossBgmSound);
}

// The ending music is left to end by itself.
void HandOverEndingToTitle() {
  currentScene = SCENE_TITLE;
  RestartTitle();
}

void HandOverGameOverToTitle() {
  currentScene = SCENE_TITLE;
  RestartTitle();
  StopSoundMem(vmGameoverBgmSound);
}

void HandOverMusicBoxToTitle() {
  for (const int* track : musicTracks)
    StopSoundMem(*track);
  currentScene = SCENE_TITLE;
  RestartTitle();
}

void HandOverBonusToTitle() {
  currentScene = SCENE_TITLE;
  RestartTitle();
  StopSoundMem(vmOmakeBgmSound);
}
