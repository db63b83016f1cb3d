// Every hand-over between scenes: the scene it leaves for, the sounds it starts, stops and turns
// in their order, and the counter the next scene starts from.
#include <gtest/gtest.h>

#include "common/handovers.h"
#include "conversation/conversation_scene.h"
#include "field/field_reset.h"
#include "platform/kit.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "state/run_start.h"
#include "story/ending_scene.h"
#include "story/prologue_scene.h"
#include "tests/scene_fixture.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

namespace {

using HandOvers = SceneTest;

// The trailing space anchors the match to the end of the call's name, so PlaySoundMem,
// StopSoundMem and ChangeVolumeSoundMem lines are all kept while a DrawGraph line is not.
bool IsSoundCall(const std::string& call) { return call.find("SoundMem ") != std::string::npos; }

// One row of the table below. `sounds` has to name each sound call in order, repeats included:
// prologue to field stops vm_proro_bgm.mp3 twice, with a volume change between. `run` is a plain
// function pointer, so a hand-over that takes a play type is wrapped in a lambda without captures.
struct HandOver {
  const char* name;
  void (*run)();
  uint32_t scene;
  std::vector<std::string> sounds;
  // May be null, as for the music box; `startsAt` is then ignored. No row expects -7, so a
  // hand-over that leaves the value untouched fails.
  int32_t* counter;  // set to -7 before, and expected to hold `startsAt` after
  int32_t startsAt;
};

// All rows share one fixture set-up, so whatever a hand-over changes is still there for the next
// row. The loop therefore resets by hand the two things it checks, the scene and the row's
// counter.
TEST_F(HandOvers, EachDoesItsStepsInOrder) {
  const std::string stopBoss = "StopSoundMem vm_boss_bgm.mp3";
  const std::string playGameOver = "PlaySoundMem vm_gameover_bgm.mp3 back 1";
  const std::string playFieldMusic = "PlaySoundMem vm_field_bgm.mp3 loop 1";
  const std::string fieldVolume = "ChangeVolumeSoundMem 165 vm_field_bgm.mp3";
  const std::string stopTitle = "StopSoundMem vm_title_bgm.mp3";
  // The counter need not belong to the scene being entered: conversation to second stage expects
  // gameOverFrame at 0. One scene can also start from different values: the conversation begins at
  // 0 from the field but at 10000 from the second stage.
  const HandOver handOvers[] = {
      {"title to prologue, one-shot music",
       [] { HandOverTitleToPrologue(DX_PLAYTYPE_BACK); },
       SCENE_PROLOGUE,
       {stopTitle, "PlaySoundMem vm_proro_bgm.mp3 back 1"},
       &prologueFrame,
       0},
      {"title to prologue, looped music",
       [] { HandOverTitleToPrologue(DX_PLAYTYPE_LOOP); },
       SCENE_PROLOGUE,
       {stopTitle, "PlaySoundMem vm_proro_bgm.mp3 loop 1"},
       &prologueFrame,
       0},
      {"title to field",
       HandOverTitleToField,
       SCENE_FIELD,
       {playFieldMusic, fieldVolume, stopTitle},
       &continuedRun,
       1},
      {"title to music box", HandOverTitleToMusicBox, SCENE_MUSIC_BOX, {stopTitle}, nullptr, 0},
      {"title to bonus",
       HandOverTitleToBonus,
       SCENE_BONUS,
       {"PlaySoundMem vm_omake_bgm.mp3 loop 1", "ChangeVolumeSoundMem 255 vm_omake_bgm.mp3",
        stopTitle},
       &bonusMusicUnlocked,
       1},
      {"prologue to field",
       HandOverPrologueToField,
       SCENE_FIELD,
       {"StopSoundMem vm_proro_bgm.mp3", "ChangeVolumeSoundMem 255 vm_proro_bgm.mp3",
        "StopSoundMem vm_proro_bgm.mp3", playFieldMusic, fieldVolume},
       &gameOverFrame,
       0},
      {"field to conversation",
       HandOverFieldToConversation,
       SCENE_CONVERSATION,
       {"ChangeVolumeSoundMem 102 vm_company_bgm.mp3"},
       &conversationFrame,
       0},
      {"field to game over",
       HandOverFieldToGameOver,
       SCENE_GAME_OVER,
       {"StopSoundMem vm_field_bgm.mp3", "StopSoundMem vm_company_bgm.mp3", playGameOver},
       &gameOverFrame,
       0},
      {"conversation to second stage",
       HandOverConversationToSecondStage,
       SCENE_SECOND_STAGE,
       {"PlaySoundMem vm_boss_bgm.mp3 back 1", "ChangeVolumeSoundMem 255 vm_boss_bgm.mp3",
        "StopSoundMem vm_company_bgm.mp3"},
       &gameOverFrame,
       0},
      {"second stage to conversation",
       HandOverSecondStageToConversation,
       SCENE_CONVERSATION,
       {"PlaySoundMem vm_boss_bgm.mp3 loop 1", "ChangeVolumeSoundMem 102 vm_boss_bgm.mp3"},
       &conversationFrame,
       10000},
      {"second stage to game over",
       HandOverSecondStageToGameOver,
       SCENE_GAME_OVER,
       {stopBoss, playGameOver},
       &titleFrame,
       0},
      {"conversation to ending",
       HandOverConversationToEnding,
       SCENE_ENDING,
       {stopBoss},
       &endingMusicUnlocked,
       1},
      {"ending to title", HandOverEndingToTitle, SCENE_TITLE, {}, &titleFrame, 0},
      {"game over to title",
       HandOverGameOverToTitle,
       SCENE_TITLE,
       {"StopSoundMem vm_gameover_bgm.mp3"},
       &titleMusicStarted,
       0},
      {"music box to title",
       HandOverMusicBoxToTitle,
       SCENE_TITLE,
       {stopBoss, stopTitle, "StopSoundMem vm_gameover_bgm.mp3", "StopSoundMem vm_field_bgm.mp3",
        "StopSoundMem vm_company_bgm.mp3", "StopSoundMem vm_proro_bgm.mp3",
        "StopSoundMem vm_ending_bgm.mp3", "StopSoundMem vm_omake_bgm.mp3"},
       &titleTime,
       0},
      {"bonus to title",
       HandOverBonusToTitle,
       SCENE_TITLE,
       {"StopSoundMem vm_omake_bgm.mp3"},
       &titleFrame,
       0},
  };
  for (const HandOver& handOver : handOvers) {
    SCOPED_TRACE(handOver.name);
    // The last four rows all leave for the title, so without this a hand-over that forgot to set
    // the scene would pass on the value left by the row before.
    currentScene = 99;
    if (handOver.counter) *handOver.counter = -7;
    // Made inside the loop, so each row sees only its own calls.
    TraceCapture trace;
    handOver.run();
    std::vector<std::string> sounds;
    // Calls that are not about sound are dropped, so a hand-over may make others without failing
    // its row.
    for (const std::string& call : trace.Calls()) {
      if (IsSoundCall(call)) sounds.push_back(call);
    }
    EXPECT_EQ(currentScene, handOver.scene);
    // Compares order as well as content: from the title the field music must start before the
    // title's stops, but from the prologue only after the prologue's has stopped.
    EXPECT_EQ(sounds, handOver.sounds);
    if (handOver.counter) {
      EXPECT_EQ(*handOver.counter, handOver.startsAt);
    }
  }
}

TEST_F(HandOvers, TheEndingStartsFromItsFirstCut) {
  // Values the hand-over must overwrite. The table's row for it checks only endingMusicUnlocked,
  // so the frame counters and the cut, which starts at 1 and not 0, are held here.
  endingFrame = cut5Frame = cut25Frame = 9;
  endingCut = 20;
  HandOverConversationToEnding();
  EXPECT_EQ(endingFrame, 0);
  EXPECT_EQ(cut5Frame, 0);
  EXPECT_EQ(cut25Frame, 0);
  EXPECT_EQ(endingCut, 1);
}

TEST_F(HandOvers, TheTalkAfterTheBattleStartsInItsOwnStates) {
  // The table's row for this hand-over covers conversationFrame; the state is a separate value,
  // and has to move from 230 to 250.
  conversationState = 230;
  HandOverSecondStageToConversation();
  EXPECT_EQ(conversationState, 250);
  EXPECT_EQ(officeRoomMap[OFFICE_DOOR_ROW][OFFICE_DOOR_COLUMN], OFFICE_DOOR_CLOSED);
}

}  // namespace
