#include "tools/planner/field_walk.h"

#include <array>
#include <deque>
#include <optional>

#include "field/field_map.h"
#include "platform/kit.h"
#include "shell/scenes.h"
#include "shell/screen.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"
#include "tools/planner/probe.h"
#include "tools/planner/session.h"

namespace {

struct Direction {
  int padBits;
  int rowStep, columnStep;
};
const Direction directions[] = {{PAD_INPUT_DOWN, 1, 0},
                                {PAD_INPUT_RIGHT, 0, 1},
                                {PAD_INPUT_LEFT, 0, -1},
                                {PAD_INPUT_UP, -1, 0}};

// How far ahead each candidate move is played out: four tiles at the faster walk.
constexpr int LOOKAHEAD_FRAMES = 64;
// Above the score of any move that is hit; far more than the steps of the longest way.
constexpr int UNHURT_SCORE = 100000;
// A walk that has not arrived after this long is stuck behind something it cannot dodge.
constexpr int WALK_FRAME_LIMIT = 20000;

bool Inside(Tile tile) {
  return tile.row >= 0 && tile.row < FIELD_ROWS && tile.column >= 0 && tile.column < FIELD_COLUMNS;
}

bool SameTile(Tile a, Tile b) { return a.row == b.row && a.column == b.column; }

bool KeysOwned(const Door& door) {
  return fieldItemTaken[door.key] == 1 &&
         (door.secondKey == NO_SECOND_KEY || fieldItemTaken[door.secondKey] == 1);
}

// A closed door is passable only straight from its trigger tile, where it opens.
bool CanEnter(Tile from, Tile to) {
  if (!Inside(to)) return false;
  int code = fieldMap[to.row][to.column];
  if (code < SOLID_TILE_MIN) return true;
  for (const Door& door : DOORS) {
    if (door.row == to.row && door.column == to.column && code == CLOSED_DOOR + (&door - DOORS))
      return KeysOwned(door) && from.row == door.triggerRow && from.column == door.triggerColumn;
  }
  return false;
}

Tile Arrive(Tile tile) {
  Tile warp = {WARP.y / TILE_SIZE, WARP.x / TILE_SIZE};
  if (fieldItemTaken[OUTFIT_G] == 1 && SameTile(tile, warp))
    return {WARP_TARGET.y / TILE_SIZE, WARP_TARGET.x / TILE_SIZE};
  return tile;
}

struct Way {
  int steps = -1;
  int firstDirection = -1;
};

Way FindWay(Tile from, Tile goal) {
  std::array<std::array<Way, FIELD_COLUMNS>, FIELD_ROWS> reached{};
  std::deque<Tile> queue = {from};
  reached[from.row][from.column] = {0, -1};
  while (!queue.empty()) {
    Tile tile = queue.front();
    queue.pop_front();
    const Way& way = reached[tile.row][tile.column];
    if (SameTile(tile, goal)) return way;
    for (int d = 0; d < 4; ++d) {
      Tile next = {tile.row + directions[d].rowStep, tile.column + directions[d].columnStep};
      if (!CanEnter(tile, next)) continue;
      next = Arrive(next);
      Way& seen = reached[next.row][next.column];
      if (seen.steps >= 0) continue;
      seen = {way.steps + 1, way.firstDirection < 0 ? d : way.firstDirection};
      queue.push_back(next);
    }
  }
  return {};
}

bool OnWholeTile() { return playerX % TILE_SIZE == 0 && playerY % TILE_SIZE == 0; }

int StepFrames() { return TILE_SIZE / (fieldItemTaken[OUTFIT_B] == 1 ? 2 : 1); }

bool OnField() { return currentScene == SCENE_FIELD; }

// One tile along the way, or a stand when she is on the goal or there is no way.
void FollowWayOneTile(Tile goal) {
  Way way = FindWay(HeroineTile(), goal);
  if (way.steps <= 0) {
    Play(0);
    return;
  }
  Play(directions[way.firstDirection].padBits, StepFrames());
}

struct Move {
  int padBits;
  int frames;
};

// Played out in a copy: the move, then the plain way on. A copy that is not hit scores above
// every copy that is; among each, the one that came closer to the goal scores higher, so that
// when every move is hit the walk still goes on.
int ScoreMove(Move move, Tile goal) {
  return Probe(
      [&] {
        int lifeBefore = life;
        int frames = 0;
        bool hit = false;
        while (frames < LOOKAHEAD_FRAMES && !hit && !SameTile(HeroineTile(), goal)) {
          int before = NextFrame();
          if (frames < move.frames)
            Play(move.padBits);
          else
            FollowWayOneTile(goal);
          frames += NextFrame() - before;
          hit = life < lifeBefore || !OnField();
        }
        if (!OnField()) return 0;
        int left = FindWay(HeroineTile(), goal).steps;
        return (hit ? UNHURT_SCORE / 2 : UNHURT_SCORE) - (left < 0 ? UNHURT_SCORE / 2 : left);
      },
      -1);
}

// The way on first, then standing still, then a step aside; the best played-out score wins and
// the earlier candidate wins a tie.
Move ChooseMove(Tile goal) {
  Way way = FindWay(HeroineTile(), goal);
  std::vector<Move> candidates = {{directions[way.firstDirection].padBits, StepFrames()},
                                  {0, 8},
                                  {0, 16},
                                  {0, 32}};
  for (int d = 0; d < 4; ++d) {
    Tile aside = {HeroineTile().row + directions[d].rowStep,
                  HeroineTile().column + directions[d].columnStep};
    if (d != way.firstDirection && CanEnter(HeroineTile(), aside))
      candidates.push_back({directions[d].padBits, StepFrames()});
  }
  Move best = candidates.front();
  int bestScore = ScoreMove(best, goal);
  if (bestScore > UNHURT_SCORE / 2) return best;
  for (size_t i = 1; i < candidates.size(); ++i) {
    int score = ScoreMove(candidates[i], goal);
    if (score > bestScore) {
      best = candidates[i];
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

Tile HeroineTile() { return {playerY / TILE_SIZE, playerX / TILE_SIZE}; }

int StepsBetween(Tile from, Tile goal) { return FindWay(from, goal).steps; }

bool WalkTo(Tile goal) {
  int start = NextFrame();
  while (OnField() && NextFrame() - start < WALK_FRAME_LIMIT) {
    if (!OnWholeTile()) {
      Play(0);
      continue;
    }
    if (SameTile(HeroineTile(), goal)) return true;
    if (FindWay(HeroineTile(), goal).steps < 0) return false;
    Move move = ChooseMove(goal);
    Play(move.padBits, move.frames);
  }
  return false;
}
