#include "tools/planner/field_walk.h"

#include <array>
#include <deque>
#include <optional>

#include "common/screen.h"
#include "field/field_map.h"
#include "platform/kit.h"
#include "state/current_scene.h"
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
// Dodging this long without a step closer gets nowhere.
constexpr int STALL_FRAMES = 600;
// A walk that has not arrived after this long is stuck behind something it cannot dodge.
constexpr int WALK_FRAME_LIMIT = 20000;

bool Inside(Tile tile) {
  return tile.row >= 0 && tile.row < FIELD_ROWS && tile.column >= 0 && tile.column < FIELD_COLUMNS;
}

bool SameTile(Tile a, Tile b) { return a.row == b.row && a.column == b.column; }

// A closed door is passable only straight from its trigger tile, where it opens.
bool CanEnter(Tile from, Tile to) {
  if (!Inside(to)) return false;
  int code = fieldMap[to.row][to.column];
  if (code < SOLID_TILE_MIN) return true;
  for (const Door& door : DOORS) {
    if (door.row == to.row && door.column == to.column && code == CLOSED_DOOR + (&door - DOORS))
      return DoorKeysOwned(door) && from.row == door.triggerRow &&
             from.column == door.triggerColumn;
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

std::vector<Move> Candidates(Tile goal) {
  Way way = FindWay(HeroineTile(), goal);
  std::vector<Move> candidates;
  if (way.steps > 0) candidates.push_back({directions[way.firstDirection].padBits, StepFrames()});
  for (int frames : {8, 16, 32, 64})
    candidates.push_back({0, frames});
  for (int d = 0; d < 4; ++d) {
    Tile aside = {HeroineTile().row + directions[d].rowStep,
                  HeroineTile().column + directions[d].columnStep};
    if (d != way.firstDirection && CanEnter(HeroineTile(), aside))
      candidates.push_back({directions[d].padBits, StepFrames()});
  }
  return candidates;
}

int ScoreMove(Move move, Tile goal, int depth);

// The best of the candidate moves from here, each played out `depth` moves deep; the first that
// goes on unhurt is taken at once.
std::pair<Move, int> BestMove(Tile goal, int depth) {
  std::pair<Move, int> best = {{0, 1}, -1};
  for (Move move : Candidates(goal)) {
    int score = ScoreMove(move, goal, depth);
    if (score > best.second) best = {move, score};
    if (best.second > UNHURT_SCORE / 2) break;
  }
  return best;
}

// Played out in a copy: the move, then either the best next move or, at the last depth, the
// plain way on. A copy that is not hit scores above every copy that is; a hit scores higher the
// later it comes; among the unhurt the one that came closer to the goal scores higher.
int ScoreMove(Move move, Tile goal, int depth) {
  return Probe(
      [&] {
        int lifeBefore = life;
        auto hurt = [&] { return life < lifeBefore || !OnField(); };
        for (int frame = 0; frame < move.frames; ++frame) {
          Play(move.padBits);
          if (hurt()) return frame;
        }
        if (depth > 0 && !SameTile(HeroineTile(), goal)) {
          int next = BestMove(goal, depth - 1).second;
          return next > LOOKAHEAD_FRAMES ? next : move.frames + next;
        }
        for (int frames = move.frames; frames < LOOKAHEAD_FRAMES;) {
          if (SameTile(HeroineTile(), goal)) break;
          int before = NextFrame();
          FollowWayOneTile(goal);
          frames += NextFrame() - before;
          if (hurt()) return frames;
        }
        int left = FindWay(HeroineTile(), goal).steps;
        return UNHURT_SCORE - (left < 0 ? UNHURT_SCORE / 2 : left);
      },
      -1);
}

// The way on if it stays clear; otherwise every move looked at two deep.
Move ChooseMove(Tile goal) {
  std::vector<Move> candidates = Candidates(goal);
  if (ScoreMove(candidates.front(), goal, 0) > UNHURT_SCORE / 2) return candidates.front();
  return BestMove(goal, 1).first;
}

}  // namespace

Tile HeroineTile() { return {playerY / TILE_SIZE, playerX / TILE_SIZE}; }

int StepsBetween(Tile from, Tile goal) { return FindWay(from, goal).steps; }

bool WalkTo(Tile goal) {
  int start = NextFrame();
  int fewestLeft = FindWay(HeroineTile(), goal).steps;
  int lastProgress = start;
  while (OnField() && NextFrame() - start < WALK_FRAME_LIMIT) {
    if (!OnWholeTile()) {
      Play(0);
      continue;
    }
    if (SameTile(HeroineTile(), goal)) return true;
    int left = FindWay(HeroineTile(), goal).steps;
    if (left < 0) return false;
    if (left < fewestLeft) {
      fewestLeft = left;
      lastProgress = NextFrame();
    }
    // Stalled, she goes on along the way and takes the hit.
    bool stalled = NextFrame() - lastProgress > STALL_FRAMES;
    Move move = stalled ? Candidates(goal).front() : ChooseMove(goal);
    Play(move.padBits, move.frames);
  }
  return false;
}
