#include "tools/planner/battle_plan.h"

#include <cstdlib>
#include <vector>

#include "battle/crleo.h"
#include "battle/power_moves.h"
#include "battle/stage_clock.h"
#include "platform/kit.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "tools/planner/probe.h"
#include "tools/planner/session.h"

namespace {

// Moves are chosen every few frames; each is played out this far before it is trusted.
constexpr int DECISION_FRAMES = 4;
constexpr int LOOKAHEAD_FRAMES = 40;
// While a move's invincibility lasts longer than this she may stand right under Crleo; below it
// she must be clear of his shots again when the protection ends.
constexpr int SAFE_CHASE_FRAMES = 45;

const int moves[] = {0, PAD_INPUT_DOWN, PAD_INPUT_RIGHT, PAD_INPUT_LEFT, PAD_INPUT_UP};

bool InBattle() { return currentScene == SCENE_SECOND_STAGE; }

bool OwnsMove(int item) { return fieldItemTaken[OUTFIT_G] == 1 && fieldItemTaken[item] == 1; }

// The buttons of the heroine's moves that are ready: a fresh press each time, as each decision
// starts with all buttons let go the frame before.
int ReadyMoveButtons() {
  int buttons = 0;
  if (OwnsMove(BUBBLE_ITEM) && bubblePower == FULL_POWER) buttons |= PAD_INPUT_1;
  if (OwnsMove(TEA_ITEM) && teaPower == FULL_POWER) buttons |= PAD_INPUT_2;
  return buttons;
}

bool BesideCrleo() { return std::abs(crleoX - playerX) >= std::abs(crleoY - playerY); }

// Into Crleo's row when he is more beside her than above or below, into his column otherwise;
// 0 once there.
int LineUpWithCrleo() {
  int dx = crleoX - playerX;
  int dy = crleoY - playerY;
  if (BesideCrleo() && std::abs(dy) > 1) return dy > 0 ? PAD_INPUT_DOWN : PAD_INPUT_UP;
  if (!BesideCrleo() && std::abs(dx) > 1) return dx > 0 ? PAD_INPUT_RIGHT : PAD_INPUT_LEFT;
  return 0;
}

int TowardCrleo() {
  if (BesideCrleo()) return crleoX > playerX ? PAD_INPUT_RIGHT : PAD_INPUT_LEFT;
  return crleoY > playerY ? PAD_INPUT_DOWN : PAD_INPUT_UP;
}

// In line with Crleo and facing him, her tea's middle stream and one of her bubble groups fly
// straight at him for the whole move.
int ChaseCrleo() {
  int lineUp = LineUpWithCrleo();
  return lineUp != 0 ? lineUp : TowardCrleo();
}

bool Hurt(int lifeBefore) { return life < lifeBefore || playerDead != 0 || !InBattle(); }

// Played out in a copy: `first` for a decision, then `then` to the end of the look-ahead; the
// frame of the first hit, or the whole look-ahead and one when there is none.
int SurvivalFrames(int first, int then) {
  return Probe(
      [&] {
        int lifeBefore = life;
        for (int frame = 0; frame < LOOKAHEAD_FRAMES; ++frame) {
          Play(frame < DECISION_FRAMES ? first : then);
          if (Hurt(lifeBefore)) return frame;
        }
        return LOOKAHEAD_FRAMES + 1;
      },
      -1);
}

// Lining up with Crleo while that stays clear, so that her next move starts in line with him;
// else going on the same way while that stays clear; else the move, followed by any one way on,
// that stays clear the longest.
int ChooseDodge(int current) {
  int lineUp = LineUpWithCrleo();
  if (SurvivalFrames(lineUp, lineUp) > LOOKAHEAD_FRAMES) return lineUp;
  if (current != lineUp && SurvivalFrames(current, current) > LOOKAHEAD_FRAMES) return current;
  int best = current;
  int bestFrames = -1;
  for (int first : moves) {
    for (int then : moves) {
      int frames = SurvivalFrames(first, then);
      if (frames > bestFrames) {
        best = first;
        bestFrames = frames;
      }
      if (bestFrames > LOOKAHEAD_FRAMES) return best;
    }
  }
  return best;
}

}  // namespace

void FightBattle(int lastFrame) {
  int current = 0;
  while (InBattle() && stageFrame < lastFrame) {
    bool chasing = invincibleTimer > SAFE_CHASE_FRAMES;
    current = chasing ? ChaseCrleo() : ChooseDodge(current);
    Play(current | ReadyMoveButtons());
    Play(current, DECISION_FRAMES - 1);
  }
}
