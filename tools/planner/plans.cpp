#include "tools/planner/plans.h"

#include <cstdio>

#include "battle/battle_timeline.h"
#include "conversation/conversation_scene.h"
#include "field/field_items.h"
#include "platform/kit.h"
#include "shell/scenes.h"
#include "title/title_scene.h"
#include "tools/planner/battle_plan.h"
#include "tools/planner/field_walk.h"
#include "tools/planner/session.h"

namespace {

// The second attack begins on this stage frame.
constexpr int SECOND_ATTACK_START = 1925;
// A pressed line needs this long on screen before a press advances it.
constexpr int LINE_MINIMUM_FRAMES = 50;
constexpr int SKIPPABLE_FIRST_STATE = 10;
constexpr int SKIPPABLE_LAST_STATE = 224;

constexpr int TITLE_NEW_GAME = 0;
constexpr int TITLE_LOAD_OR_CONTINUE = 1;

bool InScene(uint32_t scene) { return currentScene == scene; }

bool Fail(const char* what) {
  fprintf(stderr, "velmora-planner: %s (scene %u, frame %d)\n", what, currentScene, NextFrame());
  return false;
}

// Down until the cursor is on `item`, then Space.
void ChooseTitleItem(int item) {
  while (menuCursor != item)
    Tap(PAD_INPUT_DOWN);
  Tap(PAD_INPUT_10);
}

// Loads the save from the two-item menu; the cursor then stands on continue.
void LoadAndContinue() {
  Play(0);
  ChooseTitleItem(TITLE_LOAD_OR_CONTINUE);
  Tap(PAD_INPUT_10);
}

// X skips whenever it can; Z answers each other line as soon as it may.
void SkipTalk() {
  while (InScene(SCENE_CONVERSATION)) {
    int shown = conversationFrame - conversationStateStart;
    if (conversationState >= SKIPPABLE_FIRST_STATE && conversationState <= SKIPPABLE_LAST_STATE)
      Tap(PAD_INPUT_2);
    else if (shown >= LINE_MINIMUM_FRAMES)
      Tap(PAD_INPUT_1);
    else
      Play(0);
  }
}

// The nearest of the tiles around Crleo.
Tile NearestExit() {
  Tile nearest = exitTiles[0];
  int fewest = -1;
  for (Tile exit : exitTiles) {
    int steps = StepsBetween(HeroineTile(), exit);
    if (steps >= 0 && (fewest < 0 || steps < fewest)) {
      nearest = exit;
      fewest = steps;
    }
  }
  return nearest;
}

}  // namespace

bool PlayFieldToBattle() {
  Remark("Down to the load item, Space loads the save, Space again continues.");
  LoadAndContinue();
  if (!InScene(SCENE_FIELD)) return Fail("the field did not start");
  Remark("The field: with every key owned, the way to Crleo, dodging the enemies.");
  // The exit hands over on the frame after she arrives.
  if (WalkTo(NearestExit())) WaitUntil([] { return InScene(SCENE_CONVERSATION); }, 2);
  if (!InScene(SCENE_CONVERSATION)) return Fail("she did not reach Crleo");
  Remark("The talk: answered, then skipped.");
  SkipTalk();
  if (!InScene(SCENE_SECOND_STAGE)) return Fail("the battle did not start");
  Remark("The battle, through the first attack.");
  FightBattle(SECOND_ATTACK_START);
  if (!InScene(SCENE_SECOND_STAGE)) return Fail("she fell in the battle");
  return true;
}
