/*
 * Runs one frame of whichever scene `currentScene` names, and lists the shell's scene number,
 * frame counters and input latches by name in a table of state values.
 */
#include "shell/scenes.h"

#include "battle/second_stage.h"
#include "common/input_latches.h"
#include "conversation/conversation_scene.h"
#include "field/field_scene.h"
#include "state/current_scene.h"
#include "story/bonus_scene.h"
#include "story/ending_scene.h"
#include "story/music_box_scene.h"
#include "story/prologue_scene.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

void DispatchScene() {
  // The scene is chosen once per call, so a scene change made during an update takes effect at the
  // next frame.
  switch (currentScene) {
    case SCENE_TITLE:
      UpdateTitleScene();
      break;
    case SCENE_PROLOGUE:
      // Counted before drawing and updating, so the first frame after a reset to 0 would see 1.
      prologueFrame += 1;
      DrawPrologueForest();
      UpdatePrologueScene();
      break;
    case SCENE_FIELD:
      UpdateFieldScene();
      break;
    case SCENE_SECOND_STAGE:
      UpdateSecondStage();
      break;
    case SCENE_CONVERSATION:
      conversationFrame += 1;
      DrawOfficeRoom();
      UpdateConversationScene();
      break;
    case SCENE_GAME_OVER:
      UpdateGameOverScene();
      break;
    case SCENE_ENDING:
      UpdateEndingScene();
      break;
    case SCENE_MUSIC_BOX:
      UpdateMusicBoxScene();
      break;
    case SCENE_BONUS:
      UpdateBonusScene();
      break;
  }
}

namespace {

const StateValue shellValues[] = {
    Value("currentScene", currentScene),
    Value("prologueFrame", prologueFrame),
    Value("conversationFrame", conversationFrame),
    Value("pad1Latch", pad1Latch),
    Value("pad2Latch", pad2Latch),
    Value("confirmLatch", confirmLatch),
    Value("downLatch", downLatch),
    Value("upLatch", upLatch),
};

}  // namespace

// Has to stay below `shellValues`, since objects in one source file are initialised from top to
// bottom.
const StateTable shellStateValues = shellValues;
