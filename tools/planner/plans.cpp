#include "tools/planner/plans.h"

#include <cstdio>

#include <optional>
#include <string>
#include <vector>

#include "battle/crleo.h"
#include "battle/stage_clock.h"
#include "common/screen.h"
#include "conversation/conversation_scene.h"
#include "field/field_items.h"
#include "field/field_scene.h"
#include "platform/kit.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "story/bonus_scene.h"
#include "story/music_box_scene.h"
#include "title/title_scene.h"
#include "tools/planner/battle_plan.h"
#include "tools/planner/field_walk.h"
#include "tools/planner/session.h"

namespace {

// A pressed line needs this long on screen before a press advances it.
constexpr int LINE_MINIMUM_FRAMES = 50;

constexpr int TITLE_NEW_GAME = 0;
constexpr int TITLE_LOAD_OR_CONTINUE = 1;
constexpr int TITLE_MUSIC_BOX = 2;
constexpr int TITLE_BONUS = 3;

// Long enough for any scene that runs by itself: the game over, the ending (8764 frames), the
// bonus scene's close.
constexpr int SCENE_FRAME_LIMIT = 10000;
// Far longer than any talk or picture show answered without delay.
constexpr int TALK_FRAME_LIMIT = 20000;
// The bonus scene's pressed pictures begin with this state.
constexpr int BONUS_FIRST_PRESSED_STATE = 4;
// The prologue's lines need different times on screen; a tap this often answers each soon enough
// and does nothing during the walks and the synopsis.
constexpr int PROLOGUE_TAP_FRAMES = 60;
// Each track is heard this long in the music box.
constexpr int TRACK_LISTEN_FRAMES = 120;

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

// X skips whenever it can; Z answers each other line as soon as it may.
void SkipTalk() {
  while (InScene(SCENE_CONVERSATION)) {
    int shown = conversationFrame - conversationStateStart;
    if (conversationState >= FIRST_SKIPPABLE_STATE && conversationState <= LAST_SKIPPABLE_STATE)
      Tap(PAD_INPUT_2);
    else if (shown >= LINE_MINIMUM_FRAMES)
      Tap(PAD_INPUT_1);
    else
      Play(0);
  }
}

// Z as soon as each line may be answered, until the scene hands over; false when it does not.
bool AnswerEveryLine(uint32_t scene, const int32_t& frame, const int32_t& stateStart,
                     int firstPressedState, const int32_t& state) {
  int start = NextFrame();
  while (InScene(scene) && NextFrame() - start < TALK_FRAME_LIMIT) {
    if (state >= firstPressedState && frame - stateStart >= LINE_MINIMUM_FRAMES)
      Tap(PAD_INPUT_1);
    else
      Play(0);
  }
  return !InScene(scene);
}

bool WaitForScene(uint32_t scene) {
  return WaitUntil([scene] { return InScene(scene); }, SCENE_FRAME_LIMIT);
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

// The things a new game collects on its way: every key, the outfits, the fourth sight, the timer
// stop, the revive item, the two things that give her moves in the battle, and the heart
// containers.
struct Errand {
  Tile tile;
  bool (*done)(int index);
  int index;
  bool (*open)();  // whether it can be taken yet
  const char* what;
};

bool Owned(int item) { return fieldItemTaken[item] == 1; }
bool HeartTaken(int heart) { return heartTaken[heart] == 1; }
bool Always() { return true; }
bool FourthSightOwned() { return fieldItemTaken[SIGHT_4] == 1; }

Tile TileAt(int x, int y) { return {y / TILE_SIZE, x / TILE_SIZE}; }

std::string TileName(Tile tile) {
  return "(" + std::to_string(tile.row) + ", " + std::to_string(tile.column) + ")";
}

std::vector<Errand> NewGameErrands() {
  std::vector<Errand> errands;
  for (int item : {0, 1, 2, 3, 4, 5, 6, 7, 8, OUTFIT_B, OUTFIT_G, OUTFIT_R, OUTFIT_D, SIGHT_4,
                   TIMER_STOP, REVIVE_ITEM, BUBBLE_ITEM, TEA_ITEM}) {
    bool seenOnly = item == BUBBLE_ITEM || item == TEA_ITEM;
    errands.push_back({TileAt(fieldItemStarts[item].x, fieldItemStarts[item].y), Owned, item,
                       seenOnly ? FourthSightOwned : Always, "item"});
  }
  for (int heart = 0; heart < HEART_CONTAINER_COUNT; ++heart) {
    errands.push_back({TileAt(heartContainerStarts[heart].x, heartContainerStarts[heart].y),
                       HeartTaken, heart, Always, "heart container"});
  }
  return errands;
}

// The nearest errand not yet done that can be reached and done now.
const Errand* NearestErrand(const std::vector<Errand>& errands) {
  const Errand* nearest = nullptr;
  int fewest = -1;
  for (const Errand& errand : errands) {
    if (errand.done(errand.index) || !errand.open()) continue;
    int steps = StepsBetween(HeroineTile(), errand.tile);
    if (steps >= 0 && (fewest < 0 || steps < fewest)) {
      nearest = &errand;
      fewest = steps;
    }
  }
  return nearest;
}

// With half her life gone she fetches the nearest refill heart within this many steps first.
constexpr int HEART_DETOUR_STEPS = 30;

std::optional<Tile> NearbyRefillHeart() {
  if (life > maxLife / 2) return std::nullopt;
  std::optional<Tile> nearest;
  int fewest = HEART_DETOUR_STEPS + 1;
  for (const RefillHeart& heart : refillHearts) {
    if (heart.x == PARKED) continue;
    int steps = StepsBetween(HeroineTile(), TileAt(heart.x, heart.y));
    if (steps >= 0 && steps < fewest) {
      nearest = TileAt(heart.x, heart.y);
      fewest = steps;
    }
  }
  return nearest;
}

// After a fall: through the game over back to the title, where the button combination dresses
// her in the four outfits (faster, safer, through the warp), and on with continue.
bool ContinueAfterFall() {
  Remark("She fell: the game over, then the four outfits and continue from the title.");
  if (!WaitForScene(SCENE_TITLE)) return false;
  Play(0);
  Play(OUTFIT_COMBINATION);
  ChooseTitleItem(TITLE_LOAD_OR_CONTINUE);
  return InScene(SCENE_FIELD);
}

// The first save point, near the start, then every errand, nearest first, then the way to
// Crleo; a fall costs a continue.
bool CrossTheField() {
  if (!WalkTo(TileAt(SAVE_POINTS[0].x, SAVE_POINTS[0].y))) return Fail("no way to the save point");
  std::vector<Errand> errands = NewGameErrands();
  const Errand* fellOn = nullptr;
  while (InScene(SCENE_FIELD)) {
    std::optional<Tile> heart = NearbyRefillHeart();
    const Errand* errand = heart ? nullptr : NearestErrand(errands);
    Tile goal = heart ? *heart : errand ? errand->tile : NearestExit();
    if (heart)
      Remark("refill heart at " + TileName(goal));
    else if (errand)
      Remark(std::string(errand->what) + " " + std::to_string(errand->index) + " at " +
             TileName(goal));
    else
      Remark("Crleo at " + TileName(goal));
    if (WalkTo(goal)) {
      // Taken things and the exit act on the frame she arrives or the one after.
      Play(0);
      continue;
    }
    if (InScene(SCENE_FIELD)) return Fail("no way on across the field");
    if (!InScene(SCENE_GAME_OVER)) break;
    // A run after a continue starts like the last one: the same fall would come for ever.
    if (errand == fellOn) return Fail("she fell twice on the way to the same errand");
    fellOn = errand;
    if (!ContinueAfterFall()) return Fail("no continue after the fall");
  }
  return InScene(SCENE_CONVERSATION);
}

bool StartNewGame() {
  Play(0);
  ChooseTitleItem(TITLE_NEW_GAME);
  return InScene(SCENE_PROLOGUE) || Fail("no new game");
}

bool AnswerPrologue() {
  while (InScene(SCENE_PROLOGUE)) {
    Tap(PAD_INPUT_1);
    Play(0, PROLOGUE_TAP_FRAMES - 2);
  }
  return InScene(SCENE_FIELD) || Fail("the prologue did not lead to the field");
}

bool CrossTheFieldToCrleo() { return CrossTheField() || Fail("she did not reach Crleo"); }

bool AnswerAndSkipTalk() {
  SkipTalk();
  return InScene(SCENE_SECOND_STAGE) || Fail("the battle did not start");
}

bool WinBattle() {
  FightBattle(STAGE_END_FRAME + 1);
  if (!InScene(SCENE_CONVERSATION)) return Fail("she fell in the battle");
  return crleoLife <= 0 || Fail("Crleo was not defeated");
}

bool AnswerTalkAfterBattle() {
  return AnswerEveryLine(SCENE_CONVERSATION, conversationFrame, conversationStateStart, 0,
                         conversationState) ||
         Fail("the talk after the battle did not end");
}

bool WatchEnding() {
  return WaitForScene(SCENE_TITLE) || Fail("the ending did not return to the title");
}

bool WatchBonusScene() {
  Play(0);
  ChooseTitleItem(TITLE_BONUS);
  return AnswerEveryLine(SCENE_BONUS, bonusFrame, bonusStateStart, BONUS_FIRST_PRESSED_STATE,
                         bonusState) ||
         Fail("the bonus scene did not end");
}

bool ListenToMusicBox() {
  Play(0);
  ChooseTitleItem(TITLE_MUSIC_BOX);
  Tap(PAD_INPUT_1);
  Play(0, TRACK_LISTEN_FRAMES);
  Tap(PAD_INPUT_DOWN);
  Tap(PAD_INPUT_1);
  Play(0, TRACK_LISTEN_FRAMES);
  Tap(PAD_INPUT_10);
  return InScene(SCENE_TITLE) || Fail("the music box did not return to the title");
}

// Loads the save from the two-item menu; the cursor then stands on continue.
bool LoadAndContinueFromTitle() {
  Play(0);
  ChooseTitleItem(TITLE_LOAD_OR_CONTINUE);
  Tap(PAD_INPUT_10);
  return InScene(SCENE_FIELD) || Fail("the field did not start");
}

bool WalkStraightToCrleo() {
  // The exit hands over on the frame after she arrives.
  if (WalkTo(NearestExit())) WaitUntil([] { return InScene(SCENE_CONVERSATION); }, 2);
  return InScene(SCENE_CONVERSATION) || Fail("she did not reach Crleo");
}

bool FightFirstAttack() {
  FightBattle(SECOND_ATTACK_START);
  return InScene(SCENE_SECOND_STAGE) || Fail("she fell in the battle");
}

const Stage fieldToBattle[] = {
    {"Down to the load item, Space loads the save, Space again continues.",
     LoadAndContinueFromTitle},
    {"The field: with every key owned, the way to Crleo, dodging the enemies.",
     WalkStraightToCrleo},
    {"The talk: answered, then skipped.", AnswerAndSkipTalk},
    {"The battle, through the first attack.", FightFirstAttack},
};

const Stage wholeStory[] = {
    {"The title: Space on the first menu item starts a new game.", StartNewGame},
    {"The prologue: each line answered as soon as it may.", AnswerPrologue},
    {"The field: every errand, nearest first, then the way to Crleo.", CrossTheFieldToCrleo},
    {"The talk: answered, then skipped.", AnswerAndSkipTalk},
    {"The battle, to its end.", WinBattle},
    {"The talk after the battle.", AnswerTalkAfterBattle},
    {"The ending and the staff roll, back to the title.", WatchEnding},
    {"The bonus scene, every picture, to its close.", WatchBonusScene},
    {"The music box: the first two tracks, then back to the title.", ListenToMusicBox},
};

}  // namespace

std::span<const Stage> FieldToBattle() { return fieldToBattle; }

std::span<const Stage> WholeStory() { return wholeStory; }

bool PlayStages(std::span<const Stage> stages, const std::string& resumeScript,
                const std::string& resumeStage) {
  size_t first = 0;
  if (!resumeScript.empty()) {
    while (first < stages.size() && std::string(stages[first].remark).rfind(resumeStage, 0) != 0)
      ++first;
    if (first == stages.size()) return Fail("no such stage to resume from");
    if (!ReplayUntilRemark(resumeScript, stages[first].remark))
      return Fail("the script to resume does not reach that stage");
  }
  for (size_t stage = first; stage < stages.size(); ++stage) {
    Remark(stages[stage].remark);
    if (!stages[stage].play()) return false;
  }
  return true;
}
