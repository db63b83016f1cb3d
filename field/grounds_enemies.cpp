#include "field/grounds_enemies.h"

#include "field/field_items.h"
#include "field/field_map.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/facing.h"
#include "state/heroine.h"
#include "state/progress.h"

// clang-format off
const GroundsEnemyStart groundsEnemyStarts[GROUNDS_ENEMY_COUNT] = {
    // kind                variant        x     y     dir  counter  period  bound
    {VERTICAL_PATROLLER,   0,             32,   160,  0,   0,       0,      0},     //  1
    {VERTICAL_PATROLLER,   0,             96,   160,  3,   0,       0,      0},     //  2
    {VERTICAL_PATROLLER,   0,             192,  128,  0,   0,       0,      0},     //  3
    // Starts inside the hedge at (12, 18) and walks out of it upwards.
    {VERTICAL_PATROLLER,   0,             576,  384,  3,   0,       0,      0},     //  4
    {VERTICAL_PATROLLER,   0,             448,  160,  0,   0,       0,      0},     //  5
    {HORIZONTAL_PATROLLER, 0,             480,  416,  1,   0,       0,      0},     //  6
    {HORIZONTAL_PATROLLER, 0,             256,  128,  1,   0,       0,      0},     //  7
    {WALL_WALKER,          LEFT_TURNING,  512,  128,  0,   0,       0,      0},     //  8
    {WALL_WALKER,          RIGHT_TURNING, 512,  224,  3,   0,       0,      0},     //  9
    {WRAP_SHOT,            256,           480,  32,   0,   0,       0,      0},     // 10
    {WRAP_SHOT,            384,           544,  64,   0,   0,       0,      0},     // 11
    {SPINNER,              0,             512,  32,   0,   0,       0,      0},     // 12
    {SPINNER,              0,             576,  64,   0,   3,       0,      0},     // 13
    {RANDOM_WALKER,        0,             320,  416,  3,   0,       0,      0},     // 14
    {SHUTTLE_WALKER,       SHUTTLE_A,     1024, 32,   2,   0,       0,      0},     // 15
    {SHUTTLE_WALKER,       SHUTTLE_A,     1088, 416,  3,   0,       0,      0},     // 16
    {SHUTTLE_WALKER,       SHUTTLE_B,     640,  832,  3,   0,       0,      0},     // 17
    // Walls are the codes above 500, floor those below; the 150 variant's edge is 149, so it
    // keeps off carpets and ground pictures too.
    {CORRIDOR_FOLLOWER,    500,           672,  288,  0,   0,       0,      0},     // 18
    {CORRIDOR_FOLLOWER,    149,           832,  160,  0,   0,       0,      0},     // 19
    {CORRIDOR_FOLLOWER,    149,           960,  160,  1,   0,       0,      0},     // 20
    {CORRIDOR_FOLLOWER,    500,           352,  480,  2,   0,       0,      0},     // 21
    {BOUNCER,              0,             864,  608,  1,   0,       0,      0},     // 22
    {BOUNCER,              0,             864,  672,  2,   0,       0,      0},     // 23
    {BOUNCER,              0,             864,  768,  1,   0,       0,      0},     // 24
    {BOUNCER,              0,             864,  800,  2,   0,       0,      0},     // 25
    {LINE_CHASER,          ALONG_ROW,     768,  544,  1,   0,       0,      0},     // 26
    {LINE_CHASER,          ALONG_COLUMN,  704,  736,  0,   0,       0,      0},     // 27
    {CLOCK_GHOST,          0,             192,  800,  2,   0,       6000,   3499},  // 28
    {CLOCK_GHOST,          0,             32,   864,  1,   2,       5000,   1499},  // 29
    {CLOCK_GHOST,          0,             256,  800,  1,   1,       5000,   2499},  // 30
    {CLOCK_GHOST,          0,             512,  864,  2,   3,       5000,   2999},  // 31
    {POP_UP_TRAP,          0,             512,  576,  0,   0,       5000,   3000},  // 32
    {POP_UP_TRAP,          0,             384,  704,  0,   3,       4000,   2000},  // 33
    {POP_UP_TRAP,          0,             192,  704,  0,   1,       3000,   1500},  // 34
    {POP_UP_TRAP,          0,             64,   512,  0,   2,       2000,   1000},  // 35
    {RISER,                0,             256,  864,  0,   0,       0,      0},     // 36
    {RISER,                0,             352,  864,  0,   100,     0,      0},     // 37
    {RISER,                0,             416,  864,  0,   220,     0,      0},     // 38
    {SPITTER,              0,             128,  544,  1,   0,       0,      0},     // 39
    {SPITTER,              0,             32,   736,  1,   0,       0,      0},     // 40
    {SPITTER,              0,             480,  672,  2,   0,       0,      0},     // 41
};
// clang-format on

FieldEnemy groundsEnemies[GROUNDS_ENEMY_COUNT];
int32_t groundsClock;

namespace {

// Codes above this are walls for every kind but the corridor followers and the bouncers.
constexpr int32_t HIGHEST_FLOOR = 499;
// Bouncers fly over every other wall.
constexpr int32_t BOUNCER_WALL = 518;
// A riser charges on counts 1 to 36, rises from 37 and is back home after count 353.
constexpr int32_t RISER_RISES_FROM = 37;
constexpr int32_t RISER_LAST_COUNT = 352;
// A spitter charges on counts 1 to 32, its shot flies out from 33 and turns back after 256.
constexpr int32_t SPITTER_SHOOTS_FROM = 33;
constexpr int32_t SPITTER_TURNS_AFTER = 256;

int32_t Row(const FieldEnemy& enemy) { return enemy.y / TILE_SIZE; }
int32_t Column(const FieldEnemy& enemy) { return enemy.x / TILE_SIZE; }

int32_t CellNear(const FieldEnemy& enemy, int32_t rows, int32_t columns) {
  return FieldCell(Row(enemy) + rows, Column(enemy) + columns);
}

bool IsWallNear(const FieldEnemy& enemy, int32_t rows, int32_t columns) {
  return CellNear(enemy, rows, columns) > HIGHEST_FLOOR;
}

// An unseen enemy hurts all the same.
void TestAndDraw(const FieldEnemy& enemy, bool seen) {
  TestContact(enemy.x, enemy.y);
  if (seen) DrawOnMap(enemy.x, enemy.y, enemy.picture);
}

void ShowWalker(FieldEnemy& enemy, const int* sheet) {
  enemy.picture = WalkPicture(sheet, enemy);
  TestAndDraw(enemy, true);
}

// Going down it turns on the last free tile; going up it tests its own cell, so it turns one
// pixel inside the wall's tile.
void RunVerticalPatroller(FieldEnemy& enemy) {
  StepEnemy(enemy, 1);
  if (enemy.dir == FACING_DOWN && IsWallNear(enemy, 1, 0)) {
    enemy.dir = FACING_UP;
  } else if (enemy.dir == FACING_UP && IsWallNear(enemy, 0, 0)) {
    enemy.dir = FACING_DOWN;
  }
  ShowWalker(enemy, hiyokoPic);
}

void RunHorizontalPatroller(FieldEnemy& enemy) {
  StepEnemy(enemy, 1);
  if (enemy.dir == FACING_RIGHT && IsWallNear(enemy, 0, 1)) {
    enemy.dir = FACING_LEFT;
  } else if (enemy.dir == FACING_LEFT && IsWallNear(enemy, 0, 0)) {
    enemy.dir = FACING_RIGHT;
  }
  ShowWalker(enemy, hiyokoPic);
}

// Each turn shifts the walker 2 pixels off its tile; the next frame's step brings it back and
// tests again there. The later tests of a chain see the shifted position.
void TurnLeftAlongWall(FieldEnemy& enemy) {
  switch (enemy.dir) {
    case FACING_RIGHT:
      if (IsWallNear(enemy, 0, 1)) {
        enemy.y -= 2;
        enemy.dir = FACING_DOWN;
      }
      break;
    case FACING_DOWN:
      if (!IsWallNear(enemy, 1, 0)) break;
      enemy.x += 2;
      enemy.dir = FACING_LEFT;
      [[fallthrough]];
    case FACING_LEFT:
      if (!IsWallNear(enemy, 0, -1)) break;
      enemy.y += 2;
      enemy.dir = FACING_UP;
      [[fallthrough]];
    case FACING_UP:
      if (IsWallNear(enemy, -1, 0)) {
        enemy.x -= 2;
        enemy.dir = FACING_RIGHT;
      }
      break;
  }
}

void TurnRightAlongWall(FieldEnemy& enemy) {
  switch (enemy.dir) {
    case FACING_LEFT:
      if (IsWallNear(enemy, 0, -1)) {
        enemy.y -= 2;
        enemy.dir = FACING_DOWN;
      }
      break;
    case FACING_DOWN:
      if (!IsWallNear(enemy, 1, 0)) break;
      enemy.x -= 2;
      enemy.dir = FACING_RIGHT;
      [[fallthrough]];
    case FACING_RIGHT:
      if (!IsWallNear(enemy, 0, 1)) break;
      enemy.y += 2;
      enemy.dir = FACING_UP;
      [[fallthrough]];
    case FACING_UP:
      if (IsWallNear(enemy, -1, 0)) {
        enemy.x += 2;
        enemy.dir = FACING_LEFT;
      }
      break;
  }
}

void RunWallWalker(FieldEnemy& enemy, int32_t side) {
  StepEnemy(enemy, 2);
  if (IsAligned(enemy)) {
    if (side == LEFT_TURNING) {
      TurnLeftAlongWall(enemy);
    } else {
      TurnRightAlongWall(enemy);
    }
  }
  ShowWalker(enemy, niwaoPic);
}

void RunWrapShot(FieldEnemy& enemy, int32_t wrap) {
  enemy.x -= 2;
  if (IsWallNear(enemy, 0, 0)) enemy.x += wrap;
  enemy.picture = tamaPic[0];
  TestAndDraw(enemy, fieldItemTaken[SIGHT_1] == 1);
}

void RunSpinner(FieldEnemy& enemy) {
  enemy.picture = tamaPic[8 + enemy.counter % 32 / 8];
  enemy.counter += 1;
  TestAndDraw(enemy, true);
}

// The generator is reseeded from the clock and all four turns are drawn on every frame, turning
// or not, so that the walk depends on the clock alone.
void RunRandomWalker(FieldEnemy& enemy) {
  groundsClock = GetNowCount();
  SRand(groundsClock);
  int32_t turns[4];
  for (int32_t& turn : turns)
    turn = GetRand(3);
  // Going left or up it tests its own cell, so it may overlap a wall's tile by a pixel.
  bool blocked = enemy.dir == FACING_DOWN    ? IsWallNear(enemy, 1, 0)
                 : enemy.dir == FACING_RIGHT ? IsWallNear(enemy, 0, 1)
                                             : IsWallNear(enemy, 0, 0);
  if (blocked) {
    enemy.dir = turns[enemy.dir];
  } else {
    StepEnemy(enemy, 1);
  }
  ShowWalker(enemy, tamawoPic);
}

// Each turn already makes the first pixel of the new direction; the test it goes on with sees
// that pixel.
void TurnShuttleA(FieldEnemy& enemy) {
  switch (enemy.dir) {
    case FACING_RIGHT:
      if (IsWallNear(enemy, 0, 1)) {
        enemy.y += 1;
        enemy.dir = FACING_DOWN;
      }
      break;
    case FACING_LEFT:
      if (IsWallNear(enemy, 0, -1)) {
        enemy.x += 1;
        enemy.dir = FACING_RIGHT;
      }
      break;
    case FACING_DOWN:
      if (!IsWallNear(enemy, 1, 0)) break;
      enemy.y -= 1;
      enemy.dir = FACING_UP;
      [[fallthrough]];
    case FACING_UP:
      if (IsWallNear(enemy, -1, 0)) {
        enemy.x -= 1;
        enemy.dir = FACING_LEFT;
      }
      break;
  }
}

void TurnShuttleB(FieldEnemy& enemy) {
  switch (enemy.dir) {
    case FACING_DOWN:
      if (!IsWallNear(enemy, 1, 0)) break;
      enemy.x += 1;
      enemy.dir = FACING_RIGHT;
      [[fallthrough]];
    case FACING_RIGHT:
      if (!IsWallNear(enemy, 0, 1)) break;
      enemy.x -= 1;
      enemy.dir = FACING_LEFT;
      [[fallthrough]];
    case FACING_LEFT:
      if (!IsWallNear(enemy, 0, -1)) break;
      enemy.y -= 1;
      enemy.dir = FACING_UP;
      [[fallthrough]];
    case FACING_UP:
      if (IsWallNear(enemy, -1, 0)) {
        enemy.y += 1;
        enemy.dir = FACING_DOWN;
      }
      break;
  }
}

void RunShuttleWalker(FieldEnemy& enemy, int32_t variant) {
  StepEnemy(enemy, 1);
  if (IsAligned(enemy)) {
    if (variant == SHUTTLE_A) {
      TurnShuttleA(enemy);
    } else {
      TurnShuttleB(enemy);
    }
  }
  ShowWalker(enemy, usasheepPic);
}

// A corridor follower's one edge code is neither wall nor floor.
bool IsCorridorWall(int32_t code, int32_t edge) { return code > edge; }
bool IsCorridorFloor(int32_t code, int32_t edge) { return code < edge; }

// The turn tests of a block run one after another and a later one overwrites what an earlier
// one chose: with walls on both sides the down block ends up turning right, and the right block
// then turns it back up in the same frame.
void FollowCorridorDown(FieldEnemy& enemy, int32_t edge) {
  int32_t below = CellNear(enemy, 1, 0);
  int32_t right = CellNear(enemy, 0, 1);
  int32_t left = CellNear(enemy, 0, -1);
  if (IsCorridorWall(below, edge)) {
    if (IsCorridorWall(right, edge) && IsCorridorWall(left, edge)) enemy.dir = FACING_UP;
    if (IsCorridorWall(right, edge)) enemy.dir = FACING_LEFT;
    if (IsCorridorWall(left, edge)) enemy.dir = FACING_RIGHT;
    if (IsCorridorFloor(right, edge) && IsCorridorFloor(left, edge)) enemy.dir = FACING_UP;
  }
  if (IsCorridorFloor(below, edge)) enemy.y += 2;
}

// Going up or left a follower looks at the cell its next step enters, from wherever the tests
// before have put it.
int32_t CellAboveStep(const FieldEnemy& enemy) {
  return FieldCell((enemy.y - 2) / TILE_SIZE, Column(enemy));
}

int32_t CellLeftOfStep(const FieldEnemy& enemy) {
  return FieldCell(Row(enemy), (enemy.x - 2) / TILE_SIZE);
}

void FollowCorridorUp(FieldEnemy& enemy, int32_t edge) {
  const auto wall = [&enemy, edge](int32_t rows, int32_t columns) {
    return IsCorridorWall(CellNear(enemy, rows, columns), edge);
  };
  const auto floor = [&enemy, edge](int32_t rows, int32_t columns) {
    return IsCorridorFloor(CellNear(enemy, rows, columns), edge);
  };
  if (IsCorridorWall(CellAboveStep(enemy), edge) && wall(0, 1) && wall(0, -1)) {
    enemy.y += 2;
    enemy.dir = FACING_DOWN;
  }
  if (IsCorridorWall(CellAboveStep(enemy), edge) && wall(0, 1)) {
    enemy.y += 2;
    enemy.dir = FACING_LEFT;
  }
  if (IsCorridorWall(CellAboveStep(enemy), edge) && wall(0, -1)) {
    enemy.y += 2;
    enemy.dir = FACING_RIGHT;
  }
  if (IsCorridorWall(CellAboveStep(enemy), edge) && floor(0, 1) && floor(0, -1)) {
    enemy.y += 2;
    enemy.dir = FACING_DOWN;
  }
  if (IsCorridorFloor(CellAboveStep(enemy), edge)) enemy.y -= 2;
}

void FollowCorridorRight(FieldEnemy& enemy, int32_t edge) {
  int32_t ahead = CellNear(enemy, 0, 1);
  int32_t below = CellNear(enemy, 1, 0);
  int32_t above = CellNear(enemy, -1, 0);
  if (IsCorridorWall(ahead, edge)) {
    if (IsCorridorWall(below, edge) && IsCorridorWall(above, edge)) enemy.dir = FACING_LEFT;
    if (IsCorridorWall(below, edge)) enemy.dir = FACING_UP;
    if (IsCorridorWall(above, edge)) enemy.dir = FACING_DOWN;
    if (IsCorridorFloor(below, edge) && IsCorridorFloor(above, edge)) enemy.dir = FACING_LEFT;
  }
  if (IsCorridorFloor(ahead, edge)) enemy.x += 2;
}

void FollowCorridorLeft(FieldEnemy& enemy, int32_t edge) {
  const auto wall = [&enemy, edge](int32_t rows) {
    return IsCorridorWall(CellNear(enemy, rows, 0), edge);
  };
  const auto floor = [&enemy, edge](int32_t rows) {
    return IsCorridorFloor(CellNear(enemy, rows, 0), edge);
  };
  if (IsCorridorWall(CellLeftOfStep(enemy), edge) && wall(1) && wall(-1)) {
    enemy.x += 2;
    enemy.dir = FACING_RIGHT;
  }
  if (IsCorridorWall(CellLeftOfStep(enemy), edge) && wall(1)) {
    enemy.x += 2;
    enemy.dir = FACING_UP;
  }
  if (IsCorridorWall(CellLeftOfStep(enemy), edge) && wall(-1)) {
    enemy.x += 2;
    enemy.dir = FACING_DOWN;
  }
  if (IsCorridorWall(CellLeftOfStep(enemy), edge) && floor(1) && floor(-1)) {
    enemy.x += 2;
    enemy.dir = FACING_RIGHT;
  }
  if (IsCorridorFloor(FieldCell(Row(enemy), (enemy.x - 1) / TILE_SIZE), edge)) enemy.x -= 2;
}

// The blocks run in this order, each only if the direction is its own when it is reached, so a
// turn made by one lets a later one act in the same frame.
void RunCorridorFollower(FieldEnemy& enemy, int32_t edge) {
  if (enemy.dir == FACING_DOWN) FollowCorridorDown(enemy, edge);
  if (enemy.dir == FACING_UP) FollowCorridorUp(enemy, edge);
  if (enemy.dir == FACING_RIGHT) FollowCorridorRight(enemy, edge);
  if (enemy.dir == FACING_LEFT) FollowCorridorLeft(enemy, edge);
  ShowWalker(enemy, usakingyoPic);
}

void RunBouncer(FieldEnemy& enemy) {
  if (enemy.dir == FACING_RIGHT) {
    enemy.x += 4;
    if (CellNear(enemy, 0, 1) == BOUNCER_WALL) enemy.dir = FACING_LEFT;
  } else if (enemy.dir == FACING_LEFT) {
    enemy.x -= 4;
    if (CellNear(enemy, 0, 0) == BOUNCER_WALL) enemy.dir = FACING_RIGHT;
  }
  enemy.picture = usaufoPic[(enemy.x % TILE_SIZE + enemy.y % TILE_SIZE) / 8];
  TestAndDraw(enemy, true);
}

// A turn at a wall makes the first pixel back at once; the test it goes on with looks from that
// pixel, two tiles behind the wall.
void ChaseAlongRow(FieldEnemy& enemy) {
  if (enemy.y == playerY) {
    if (enemy.x < playerX) {
      enemy.dir = FACING_RIGHT;
      enemy.x += 1;
    } else if (enemy.x > playerX) {
      enemy.dir = FACING_LEFT;
      enemy.x -= 1;
    }
  } else {
    StepEnemy(enemy, 1);
  }
  if (!IsAligned(enemy)) return;
  switch (enemy.dir) {
    case FACING_RIGHT:
      if (!IsWallNear(enemy, 0, 1)) break;
      enemy.x -= 1;
      enemy.dir = FACING_LEFT;
      [[fallthrough]];
    case FACING_LEFT:
      if (IsWallNear(enemy, 0, -1)) {
        enemy.x += 1;
        enemy.dir = FACING_RIGHT;
      }
      break;
  }
}

void ChaseAlongColumn(FieldEnemy& enemy) {
  if (enemy.x == playerX) {
    if (enemy.y < playerY) {
      enemy.dir = FACING_DOWN;
      enemy.y += 1;
    } else if (enemy.y > playerY) {
      enemy.dir = FACING_UP;
      enemy.y -= 1;
    }
  } else {
    StepEnemy(enemy, 1);
  }
  if (!IsAligned(enemy)) return;
  switch (enemy.dir) {
    case FACING_DOWN:
      if (!IsWallNear(enemy, 1, 0)) break;
      enemy.y -= 1;
      enemy.dir = FACING_UP;
      [[fallthrough]];
    case FACING_UP:
      if (IsWallNear(enemy, -1, 0)) {
        enemy.y += 1;
        enemy.dir = FACING_DOWN;
      }
      break;
  }
}

void RunLineChaser(FieldEnemy& enemy, int32_t axis) {
  if (axis == ALONG_ROW) {
    ChaseAlongRow(enemy);
  } else {
    ChaseAlongColumn(enemy);
  }
  ShowWalker(enemy, usakingPic);
}

// It drifts through walls; only the clock brings it home.
void RunClockGhost(FieldEnemy& enemy, const GroundsEnemyStart& start) {
  enemy.picture = dokuganryuubokuPic[enemy.counter % 32 / 8];
  enemy.counter += 1;
  if (groundsClock % start.period > start.bound) {
    StepEnemy(enemy, 1);
  } else {
    enemy.x = enemy.homeX;
    enemy.y = enemy.homeY;
  }
  TestAndDraw(enemy, fieldItemTaken[SIGHT_2] == 1);
}

// Down, it still shows at home but is parked out of reach.
void RunPopUpTrap(FieldEnemy& enemy, const GroundsEnemyStart& start) {
  int32_t step = enemy.counter % 32 / 8;
  enemy.counter += 1;
  enemy.active = groundsClock % start.period < start.bound ? 1 : 0;
  if (enemy.active == 1) {
    enemy.x = enemy.homeX;
    enemy.y = enemy.homeY;
    enemy.picture = dokuganryuubokuPic[4 + step];
  } else {
    enemy.x = PARKED;
    enemy.picture = dokuganryuubokuPic[8 + step];
  }
  TestContact(enemy.x, enemy.y);
  DrawOnMap(enemy.homeX, enemy.homeY, enemy.picture);
}

// The phase is taken once, from the counter just counted, and the counter starts again only
// after both pictures: the last rising count, 353, still rises, so a cycle is 36 frames of
// charging and 317 of rising.
void RunRiser(FieldEnemy& enemy) {
  enemy.counter += 1;
  enemy.active = enemy.counter >= RISER_RISES_FROM ? 1 : 0;
  if (enemy.active == 1) {
    enemy.y -= 1;
    enemy.picture = churinertarPic[1];
  } else {
    enemy.x = enemy.homeX;
    enemy.y = enemy.homeY;
    enemy.picture = churinertarPic[3 + enemy.counter % 36 / 2];
  }
  TestContact(enemy.x, enemy.y);
  DrawOnMap(enemy.homeX, enemy.homeY, enemy.picture);
  DrawOnMap(enemy.homeX, enemy.y, churinertarPic[enemy.active == 1 ? 2 : 0]);
  if (enemy.counter > RISER_LAST_COUNT) enemy.counter = 0;
}

// As the riser: the phase comes from the counter just counted, and the counter starts again only
// after the shot's home-coming frame is drawn, so a cycle is 480 frames.
void RunSpitter(FieldEnemy& enemy) {
  enemy.counter += 1;
  enemy.active = enemy.counter >= SPITTER_SHOOTS_FROM ? 1 : 0;
  int32_t away = enemy.dir == FACING_RIGHT ? 2 : -2;
  if (enemy.active == 1) {
    enemy.x += enemy.counter <= SPITTER_TURNS_AFTER ? away : -away;
    enemy.picture = sukautargarberaPic[9];
  } else {
    enemy.x = enemy.homeX;
    enemy.y = enemy.homeY;
    enemy.picture = sukautargarberaPic[9 + enemy.counter % 32 / 4];
  }
  TestContact(enemy.x, enemy.y);
  DrawOnMap(enemy.homeX, enemy.homeY, enemy.picture);
  int32_t shot = enemy.active == 1 ? 1 + enemy.counter % 32 / 4 : 0;
  DrawOnMap(enemy.x, enemy.homeY, sukautargarberaPic[shot]);
  if (enemy.active == 1 && enemy.x == enemy.homeX) enemy.counter = 0;
}

}  // namespace

void UpdateGroundsEnemies() {
  CountDownInvincibility();
  for (int i = 0; i < GROUNDS_ENEMY_COUNT; ++i) {
    FieldEnemy& enemy = groundsEnemies[i];
    const GroundsEnemyStart& start = groundsEnemyStarts[i];
    switch (start.kind) {
      case VERTICAL_PATROLLER:
        RunVerticalPatroller(enemy);
        break;
      case HORIZONTAL_PATROLLER:
        RunHorizontalPatroller(enemy);
        break;
      case WALL_WALKER:
        RunWallWalker(enemy, start.variant);
        break;
      case WRAP_SHOT:
        RunWrapShot(enemy, start.variant);
        break;
      case SPINNER:
        RunSpinner(enemy);
        break;
      case RANDOM_WALKER:
        RunRandomWalker(enemy);
        break;
      case SHUTTLE_WALKER:
        RunShuttleWalker(enemy, start.variant);
        break;
      case CORRIDOR_FOLLOWER:
        RunCorridorFollower(enemy, start.variant);
        break;
      case BOUNCER:
        RunBouncer(enemy);
        break;
      case LINE_CHASER:
        RunLineChaser(enemy, start.variant);
        break;
      case CLOCK_GHOST:
        RunClockGhost(enemy, start);
        break;
      case POP_UP_TRAP:
        RunPopUpTrap(enemy, start);
        break;
      case RISER:
        RunRiser(enemy);
        break;
      case SPITTER:
        RunSpitter(enemy);
        break;
    }
  }
  // Outdoors a hit without outfit D sounds even when it leaves the heroine at -1.
  ApplyHitRule(fieldItemTaken[OUTFIT_D] == 1 ? 0 : -1);
}

void PutGroundsEnemiesAtTheirStarts() {
  for (int i = 0; i < GROUNDS_ENEMY_COUNT; ++i) {
    const GroundsEnemyStart& start = groundsEnemyStarts[i];
    groundsEnemies[i] = {start.x, start.y, start.dir, start.counter, start.x, start.y, 0, 0};
  }
}

namespace {

const StateValue groundsValues[] = {
    RecordField("groundsEnemyX", groundsEnemies, &FieldEnemy::x, ""),
    RecordField("groundsEnemyY", groundsEnemies, &FieldEnemy::y, ""),
    RecordField("groundsEnemyDir", groundsEnemies, &FieldEnemy::dir, ""),
    RecordField("groundsEnemyCounter", groundsEnemies, &FieldEnemy::counter, ""),
    Value("groundsClock", groundsClock),
};

}  // namespace

const StateTable groundsStateValues = groundsValues;
