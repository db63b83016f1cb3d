#include "field/office_enemies.h"

#include <algorithm>

#include "field/field_map.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/facing.h"
#include "state/heroine.h"
#include "state/progress.h"

int32_t officeClock;
int32_t turretClock;
int32_t boxClock;
FieldEnemy officeEnemies[OFFICE_ENEMY_COUNT];
FieldEnemy toyBlocks[TOY_BLOCK_COUNT];
FieldEnemy toyPile;

const OfficeEnemyStart officeEnemyStarts[OFFICE_ENEMY_COUNT] = {
    // x      y      dir
    {448, 1184, FACING_LEFT},       // 1 circuit flyer
    {32, 960, FACING_DOWN},         // 2 beam turret 1
    {576, 1344, FACING_DOWN},       // 3 beam turret 2
    {64, 960, FACING_RIGHT},        // 4 box walker
    {544, 960, FACING_RIGHT},       // 5 box walker
    {64, 1280, FACING_LEFT},        // 6 box walker
    {544, 1216, FACING_LEFT},       // 7 box walker
    {PARKED, PARKED, FACING_DOWN},  // 8 teleporting ghost
    {928, 1152, FACING_LEFT},       // 9 loop walker
    {928, 1152, FACING_RIGHT},      // 10 loop walker
    {PARKED, 1344, FACING_DOWN},    // 11 stacking toy's body
    {704, 992, FACING_RIGHT},       // 12 growing figure
    {704, 1152, FACING_DOWN},       // 13 statue, lower row
    {704, 1056, FACING_DOWN},       // 14 statue, upper row
    {1216, 1088, FACING_RIGHT},     // 15 watcher
    {1824, 1088, FACING_LEFT},      // 16 watcher
    {1408, 1088, FACING_DOWN},      // 17 heart statues
    {1216, 1344, FACING_RIGHT},     // 18 row shooter
    {1376, 1024, FACING_RIGHT},     // 19 row shooter
    {1568, 1184, FACING_UP},        // 20 column dropper
    {1312, 512, FACING_DOWN},       // 21 painter
    {1344, 864, FACING_RIGHT},      // 22 maze walker
    {1536, 512, FACING_RIGHT},      // 23 maze walker
    {1568, 576, FACING_RIGHT},      // 24 maze walker
    {1344, 736, FACING_DOWN},       // 25 maze walker
    {1344, 544, FACING_DOWN},       // 26 flying paper
    {1472, 704, FACING_DOWN},       // 27 flying paper
    {1792, 608, FACING_RIGHT},      // 28 cup
    {1760, 544, FACING_UP},         // 29 cup
};

const BeamPhase beamPhases[BEAM_PHASE_COUNT] = {
    // phase    picture    live
    {0, 50, KEEP_BEAM, 0},   // as chosen last
    {51, 149, 0, 0},         // warming up
    {150, 199, 1, 0},        // warming up
    {200, 249, 2, 0},        // warming up
    {250, 399, 3, 1},        // live
    {400, 549, NO_BEAM, 0},  // off; the turrets leave at 400
    {550, 649, 0, 0},        // warming up
    {650, 699, 1, 0},        // warming up
    {700, 749, 2, 0},        // warming up
    {750, 899, 3, 1},        // live
    {900, 999, NO_BEAM, 0},  // off; the turrets leave again at 900
};

const BoxRoute boxRoutes[BOX_WALKER_COUNT] = {
    // x from-to  y from-to   threshold clockwise
    {32, 160, 960, 1088, 40, 1},    // 4
    {512, 576, 960, 1088, 20, 1},   // 5
    {32, 96, 1280, 1344, 10, 0},    // 6
    {480, 576, 1216, 1344, 10, 0},  // 7
};

const Spot ghostStops[GHOST_STOP_COUNT] = {
    {384, 960},  {352, 1024}, {256, 1024}, {224, 960},  {96, 992},   {128, 1056},
    {288, 1088}, {320, 1088}, {352, 1088}, {352, 1216}, {320, 1216}, {288, 1216},
    {160, 1216}, {160, 1312}, {384, 1248}, {512, 1248}, {480, 1088},
};

namespace {

// A turret's beam picture, remembered for the phases that keep it.
int32_t beamPicture[2];
// 2 when the toy's body stands on the left, 1 on the right: a full pile on its side goes back
// into the body.
int32_t toySideMark;
// The tongues' tips, on their statues' rows.
FieldEnemy tongues[2];
// Each row shooter's right and left shot; homeX is where the shot started.
FieldEnemy rowShots[2][2];
FieldEnemy dropperShot;

int32_t Opposite(int32_t dir) { return 3 - dir; }

bool IsAcross(int32_t dir) { return dir == FACING_RIGHT || dir == FACING_LEFT; }

// Four pictures of 8 frames each on the office clock.
int32_t ClockStep() { return officeClock % 32 / 8; }

void TouchAndDraw(const FieldEnemy& enemy, const ContactBox& box = SPRITE_CONTACT) {
  TestContact(enemy.x, enemy.y, box);
  DrawOnMap(enemy.x, enemy.y, enemy.picture);
}

// Carpets 156 and 157 hurt unless outfit R is worn. The hit lands at once; its cue waits for
// the end of the routine.
void TestHazardFloor() {
  int code = fieldMap[playerY / TILE_SIZE][playerX / TILE_SIZE];
  if ((code == 156 || code == 157) && fieldItemTaken[OUTFIT_R] == 0) playerTouched = 1;
  HitPlayerIfTouched();
}

void MoveCircuitFlyer() {
  FieldEnemy& flyer = officeEnemies[CIRCUIT_FLYER];
  flyer.counter += 1;
  if (flyer.y == 1184) {
    if (flyer.x == 192) flyer.y = 1120;
    flyer.x -= 2;
  }
  if (flyer.y == 1120) {
    if (flyer.x == 448) {
      flyer.y = 1152;
      flyer.x = 576;
    }
    flyer.x += 2;
  }
  if (flyer.y == 1152) {
    if (flyer.x == 64) {
      flyer.y = 1184;
      flyer.x = 448;
    }
    flyer.x -= 2;
  }
  flyer.picture = usaufoPic[4 + flyer.counter % 32 / 8];
  TestContact(flyer.x, flyer.y);
  if (fieldItemTaken[SIGHT_3] == 1) DrawOnMap(flyer.x, flyer.y, flyer.picture);
}

constexpr int32_t TRACK_TOP = 960;
constexpr int32_t TRACK_BOTTOM = 1344;
// Both beams reach the heroine anywhere on their row left of this x, although turret 2's is
// drawn only up to 575.
constexpr int32_t BEAM_END = 608;

struct BeamTurret {
  int32_t outward;  // its way at phases 400 to 499; it comes back from 900
  int32_t restFrame;
  int32_t beamX;
};
// Each turret shows the same resting pictures at both ends of its track.
const BeamTurret beamTurrets[2] = {{FACING_DOWN, 16, 64}, {FACING_UP, 12, 32}};

void RestTurret(FieldEnemy& turret, int32_t& rests, int32_t restFrame) {
  rests += 1;
  turret.active = 1;
  turret.picture = usaufoPic[restFrame + rests % 32 / 8];
}

void TravelTurret(FieldEnemy& turret, int32_t dir) {
  if (dir == FACING_DOWN ? turret.y >= TRACK_BOTTOM : turret.y <= TRACK_TOP) return;
  turret.dir = dir;
  StepEnemy(turret, 1);
  turret.active = 0;
  turret.picture = usaufoPic[(dir == FACING_DOWN ? 8 : 20) + turret.y % 32 / 8];
}

void FireBeam(int k, int32_t y, int32_t phase) {
  for (const BeamPhase& range : beamPhases) {
    if (phase < range.first || phase > range.last) continue;
    if (range.frame == NO_BEAM) beamPicture[k] = tileImage[0];
    if (range.frame >= 0) beamPicture[k] = reazarPic[range.frame];
    DrawOnMap(beamTurrets[k].beamX, y, beamPicture[k]);
    if (range.live == 1 && playerY == y && playerX < BEAM_END) playerTouched = 1;
  }
}

// The clock stands still while the turrets travel, so a beam never fires on the way. Worked
// through frame by frame these rules give a cycle of 1765 frames: 499 resting at the top, 383
// going down, 499 at the bottom counting the arrival frame, 384 going up.
void MoveBeamTurret(int k, int32_t phase) {
  FieldEnemy& turret = officeEnemies[FIRST_TURRET + k];
  const BeamTurret& track = beamTurrets[k];
  int32_t& rests = k == 0 ? turretClock : turret.counter;
  if (turret.y == TRACK_TOP) RestTurret(turret, rests, track.restFrame);
  if (phase >= 400 && phase <= 499) TravelTurret(turret, track.outward);
  if (turret.y == TRACK_BOTTOM) RestTurret(turret, rests, track.restFrame);
  if (phase >= 900) TravelTurret(turret, Opposite(track.outward));
  TouchAndDraw(turret);
  if (turret.active == 1) FireBeam(k, turret.y, phase);
}

// Each side's rule sees the walker as already moved this frame, so at a corner it may make two
// steps at once.
void WalkSide(FieldEnemy& walker, bool onSide, int32_t dir) {
  if (!onSide) return;
  walker.dir = dir;
  StepEnemy(walker, 2);
}

void MoveBoxWalker(int k) {
  FieldEnemy& walker = officeEnemies[FIRST_BOX_WALKER + k];
  const BoxRoute& box = boxRoutes[k];
  if (boxClock % 100 >= box.threshold) {
    if (box.clockwise == 1) {
      WalkSide(walker, walker.y == box.top && walker.x < box.right, FACING_RIGHT);
      WalkSide(walker, walker.x == box.right && walker.y < box.bottom, FACING_DOWN);
      WalkSide(walker, walker.y == box.bottom && walker.x > box.left, FACING_LEFT);
      WalkSide(walker, walker.x == box.left && walker.y > box.top, FACING_UP);
    } else {
      WalkSide(walker, walker.y == box.bottom && walker.x < box.right, FACING_RIGHT);
      WalkSide(walker, walker.x == box.left && walker.y < box.bottom, FACING_DOWN);
      WalkSide(walker, walker.y == box.top && walker.x > box.left, FACING_LEFT);
      WalkSide(walker, walker.x == box.right && walker.y > box.top, FACING_UP);
    }
  }
  walker.picture = WalkPicture(rozariomorikouPic, walker);
  TouchAndDraw(walker);
}

void MoveTeleportingGhost() {
  FieldEnemy& ghost = officeEnemies[TELEPORTING_GHOST];
  const Spot& stop = ghostStops[officeClock % 850 / 50];
  ghost.x = stop.x;
  ghost.y = stop.y;
  ghost.picture = tamaPic[4 + turretClock % 32 / 8];
  TouchAndDraw(ghost);
}

// Each loop walker draws a figure of eight on two rows, turning back at x = 928.
constexpr int32_t LOOP_MIDDLE_X = 928;
constexpr int32_t LOOP_LOWER_Y = 1152;
constexpr int32_t LOOP_UPPER_Y = 1056;
struct LoopWalk {
  int32_t farX;
  int32_t outward;
  int32_t firstFrame;
};
const LoopWalk loopWalks[2] = {{736, FACING_LEFT, 4}, {1120, FACING_RIGHT, 0}};

void Turn(FieldEnemy& walker, int32_t dir) {
  walker.dir = dir;
  StepEnemy(walker, 1);
}

void MoveLoopWalker(int k) {
  FieldEnemy& walker = officeEnemies[FIRST_LOOP_WALKER + k];
  const LoopWalk& walk = loopWalks[k];
  const int32_t back = Opposite(walk.outward);
  StepEnemy(walker, 1);
  if (walker.x == LOOP_MIDDLE_X) {
    walker.dir = walk.outward;
  } else if (walker.x == walk.farX) {
    if (walker.y == LOOP_LOWER_Y) {
      if (walker.dir == walk.outward) {
        Turn(walker, FACING_UP);
      } else if (walker.dir == FACING_DOWN) {
        Turn(walker, back);
      }
    } else if (walker.y == LOOP_UPPER_Y) {
      if (walker.dir == FACING_UP) {
        Turn(walker, back);
      } else if (walker.dir == walk.outward) {
        Turn(walker, FACING_DOWN);
      }
    }
  }
  walker.picture = kokesiPic[walk.firstFrame + (walker.x % 32 + walker.y % 32) / 8];
  TouchAndDraw(walker);
}

constexpr int32_t TOY_LEFT = 672;
constexpr int32_t TOY_RIGHT = 1120;
// The body's picture for each twentieth of the toy's 1000-frame cycle.
constexpr int32_t TOY_BODY_FRAMES[20] = {0, 0, 1, 2, 3, 4, 5, 5, 5, 5,
                                         0, 0, 1, 2, 3, 4, 5, 5, 5, 5};
// A block that has flown off to the right waits here until it flies back.
constexpr int32_t BLOCK_AWAY = -5000;

// Off the board a block waits at a negative x, on the mark of the side it left from.
bool IsParked(const FieldEnemy& block) { return block.x < 0; }

void MoveToyBlock(FieldEnemy& block, int k, int32_t part) {
  if (part == k + 1 && IsParked(block)) block.x = TOY_LEFT;
  if (part >= k + 1 && part <= k + 3 && !IsParked(block)) {
    block.x += 4;
    if (block.x >= TOY_RIGHT) {
      block.x = BLOCK_AWAY;
      block.active = 1;
    }
  }
  if (part == k + 10 && IsParked(block)) block.x = TOY_RIGHT;
  if (part >= k + 10 && part <= k + 12 && !IsParked(block)) {
    block.x -= 4;
    if (block.x <= TOY_LEFT) {
      block.x = PARKED;
      block.active = 2;
    }
  }
}

// The pile shows the blocks that have landed on one side, counted from block 1 upward.
void StackToyPile() {
  const int32_t side = toyBlocks[0].active;
  if (side == 0) return;
  int32_t count = 0;
  while (count < TOY_BLOCK_COUNT && toyBlocks[count].active == side)
    ++count;
  toyPile.picture = darumaotiruPic[5 + count];
  if (count == 1) toyPile.x = side == 1 ? TOY_RIGHT : TOY_LEFT;
  if (count == TOY_BLOCK_COUNT && side == toySideMark) toyPile.x = PARKED;
}

// The body slides at 4 pixels a frame for 100 frames, 400 of the 448 pixels between its two
// places, so it jumps the last 48 pixels when it comes to rest on either side.
void MoveStackingToy() {
  FieldEnemy& body = officeEnemies[STACKING_TOY];
  const int32_t part = officeClock % 1000 / 50;
  if (part < 8) {
    body.x = TOY_LEFT;
  } else if (part <= 9) {
    body.x = std::min(body.x + 4, TOY_RIGHT);
  } else if (part <= 17) {
    body.x = TOY_RIGHT;
  } else {
    body.x = std::max(body.x - 4, TOY_LEFT);
  }
  body.picture = darumaotiruPic[TOY_BODY_FRAMES[part]];
  if (part == 0) toySideMark = 2;
  if (part == 10) toySideMark = 1;
  for (int k = 1; k <= TOY_BLOCK_COUNT; ++k)
    MoveToyBlock(toyBlocks[k - 1], k, part);
  StackToyPile();
  TestContact(body.x, body.y);
  for (const FieldEnemy& block : toyBlocks)
    TestContact(block.x, block.y);
  TestContact(toyPile.x, toyPile.y);
  DrawOnMap(body.x, body.y, body.picture);
  for (const FieldEnemy& block : toyBlocks)
    DrawOnMap(block.x, block.y, block.picture);
  DrawOnMap(toyPile.x, toyPile.y, toyPile.picture);
}

constexpr int32_t FIGURE_LEFT = 704;
constexpr int32_t FIGURE_RIGHT = 1120;
// Grown to double size about its top-left corner.
constexpr ContactBox GROWN_CONTACT = {-15, 47, -15, 55};

void MoveGrowingFigure() {
  FieldEnemy& figure = officeEnemies[GROWING_FIGURE];
  StepEnemy(figure, 1);
  if (figure.x == FIGURE_RIGHT) figure.dir = FACING_LEFT;
  if (figure.x == FIGURE_LEFT) figure.dir = FACING_RIGHT;
  figure.picture = kokesiPic[8 + ClockStep()];
  const int32_t size = officeClock % 500 / 100;
  if (size == 0 || size == 4) {
    TouchAndDraw(figure);
    return;
  }
  TestContact(figure.x, figure.y, GROWN_CONTACT);
  DrawRotaGraph(figure.x - cameraX, figure.y - cameraY, 2.0, 0.0, figure.picture, TRUE);
}

constexpr int32_t TONGUE_ROOT = 704;
constexpr int32_t TONGUE_REACH = 1151;
// The tip, seen from the heroine: just right of her left edge, on her row.
constexpr ContactBox TONGUE_CONTACT = {1, 31, -15, 15};

void MoveStatueAndTongue(int k) {
  FieldEnemy& statue = officeEnemies[FIRST_STATUE + k];
  statue.picture = kokesiPic[12 + ClockStep()];
  TouchAndDraw(statue);
  FieldEnemy& tongue = tongues[k];
  StepEnemy(tongue, 1);
  if (tongue.x == TONGUE_REACH) tongue.dir = FACING_LEFT;
  if (tongue.x == TONGUE_ROOT) tongue.dir = FACING_RIGHT;
  DrawOnMap(TONGUE_ROOT, tongue.y, beronobiruPic[(tongue.x - TONGUE_ROOT) / 8]);
  TestContact(tongue.x, tongue.y, TONGUE_CONTACT);
}

// The watchers' row runs between their homes.
constexpr int32_t WATCH_LEFT = 1216;

void MoveWatcher(int k) {
  FieldEnemy& watcher = officeEnemies[FIRST_WATCHER + k];
  if (watcher.x == playerX && watcher.y < playerY) watcher.y += 1;
  if (watcher.x != playerX && watcher.y > watcher.homeY) watcher.y -= 1;
  if (watcher.dir == FACING_RIGHT) {
    if (watcher.y == playerY && watcher.x < playerX) watcher.x += 1;
    if (watcher.y != playerY && watcher.x > watcher.homeX) watcher.x -= 1;
  } else {
    if (watcher.y == playerY && watcher.x > WATCH_LEFT && playerX < watcher.x) watcher.x -= 1;
    if (watcher.y != playerY && watcher.x < watcher.homeX) watcher.x += 1;
  }
  watcher.picture = tamaPic[12 + ClockStep()];
  TouchAndDraw(watcher);
}

const Spot heartStatues[4] = {{1408, 1088}, {1632, 1088}, {1408, 1344}, {1632, 1344}};
constexpr int32_t BURST_FRAMES[4] = {4, 8, 12, 12};
constexpr ContactBox HEART_CONTACT = {-47, 47, -15, 15};
constexpr ContactBox BURST_CONTACT = {-47, 47, -47, 47};

void MoveHeartStatues() {
  const int32_t stage = officeClock % 500 / 50;
  for (int k = 0; k < 4; ++k) {
    const Spot& statue = heartStatues[k];
    if (stage <= 3) {
      TestContact(statue.x, statue.y);
      DrawOnMap(statue.x, statue.y, tanukiPic[ClockStep()]);
    } else if (stage <= 6) {
      TestContact(statue.x, statue.y, HEART_CONTACT);
      DrawOnMap(statue.x - 32, statue.y - 32, dokuhartPic[ClockStep()]);
    } else {
      TestContact(statue.x, statue.y, BURST_CONTACT);
      DrawOnMap(statue.x - 32, statue.y - 32, dokuhartPic[BURST_FRAMES[k] + ClockStep()]);
    }
  }
}

constexpr int32_t SHOOTERS_LEFT = 1216;
constexpr int32_t SHOOTERS_RIGHT = 1824;
constexpr int32_t SHOOTER_SIGHT = 160;
constexpr int RIGHT_SHOT = 0;
constexpr int LEFT_SHOT = 1;
constexpr ContactBox SHOT_CONTACT = {-7, 7, -7, 7};

void FlyRowShot(FieldEnemy& shot, const FieldEnemy& shooter) {
  if (shot.counter == 1) {
    shot.x = shooter.x;
    shot.y = shooter.y;
    shot.homeX = shot.x;
  }
  if (shot.counter > 1) StepEnemy(shot, 4);
  const bool right = shot.dir == FACING_RIGHT;
  const int32_t flown = right ? shot.x - shot.homeX : shot.homeX - shot.x;
  // The left shot's far bound lies beyond the shooters' track, so only its range ends it.
  if (flown > 159 || (right && shot.x <= SHOOTERS_LEFT) || (!right && shot.x > 1855)) {
    shot.counter = 0;
    shot.x = PARKED;
  }
  TestContact(shot.x, shot.y, SHOT_CONTACT);
  DrawOnMap(shot.x, shot.y, tanukiPic[8]);
}

void MoveRowShooter(int k) {
  FieldEnemy& shooter = officeEnemies[FIRST_ROW_SHOOTER + k];
  const int32_t from = shooter.x;
  StepEnemy(shooter, 1);
  if (shooter.x > SHOOTERS_RIGHT) shooter.dir = FACING_LEFT;
  if (shooter.x < SHOOTERS_LEFT) shooter.dir = FACING_RIGHT;
  if (shooter.y == playerY) {
    if (playerX > shooter.x && playerX - shooter.x <= SHOOTER_SIGHT) {
      rowShots[k][RIGHT_SHOT].counter += 1;
      shooter.x = from;
    }
    if (playerX < shooter.x && shooter.x - playerX <= SHOOTER_SIGHT) {
      rowShots[k][LEFT_SHOT].counter += 1;
      shooter.x = from;
    }
  }
  shooter.picture = tanukiPic[4 + ClockStep()];
  TouchAndDraw(shooter);
  for (FieldEnemy& shot : rowShots[k])
    FlyRowShot(shot, shooter);
}

// It turns down once y is below 1152 and up once it is above 1280, so it runs from 1151 to 1281.
constexpr int32_t DROPPER_TOP = 1152;
constexpr int32_t DROPPER_BOTTOM = 1280;
constexpr int32_t DROPPER_SHOT_END = 1472;

void MoveColumnDropper() {
  FieldEnemy& dropper = officeEnemies[COLUMN_DROPPER];
  StepEnemy(dropper, 1);
  if (dropper.y < DROPPER_TOP) dropper.dir = FACING_DOWN;
  if (dropper.y > DROPPER_BOTTOM) dropper.dir = FACING_UP;
  dropper.picture = tanukiPic[12 + ClockStep()];
  TouchAndDraw(dropper);
  if (dropper.y % 64 == 0) {
    dropperShot.x = dropper.x;
    dropperShot.y = dropper.y;
    dropperShot.active = 1;
  }
  if (dropperShot.active == 1) {
    dropperShot.x -= 4;
    if (dropperShot.x <= DROPPER_SHOT_END) {
      dropperShot.x = PARKED;
      dropperShot.y = PARKED;
      dropperShot.active = 0;
    }
  }
  TestContact(dropperShot.x, dropperShot.y);
  DrawOnMap(dropperShot.x, dropperShot.y, tanukiPic[9]);
}

// Over the painter's 32 x 64 picture: the heroine from 15 above its top to 47 below it.
constexpr ContactBox PAINTER_CONTACT = {-15, 15, -47, 15};

void MovePainter() {
  FieldEnemy& painter = officeEnemies[PAINTER];
  painter.picture = enogutukaiPic[ClockStep()];
  TouchAndDraw(painter, PAINTER_CONTACT);
}

// A leg of a maze walker's route: it goes `dir` until the coordinate along it reaches `end`,
// jumping from `skipFrom` to `skipTo` on the way; at the end it may land elsewhere, and with
// `atOnce` it makes the next leg's first step on the same frame.
constexpr int32_t NO_JUMP = -1;
struct MazeLeg {
  int32_t dir;
  int32_t end;
  int32_t skipFrom, skipTo;
  Spot landing;
  int32_t atOnce;
};
struct MazeRoute {
  int32_t firstFrame;
  int32_t legCount;
  MazeLeg legs[8];
};
constexpr Spot STAY = {NO_JUMP, NO_JUMP};
const MazeRoute mazeRoutes[4] = {
    {0,
     4,
     {{FACING_RIGHT, 1824, 1536, 1600, STAY, 1},
      {FACING_UP, 512, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_LEFT, 1408, NO_JUMP, NO_JUMP, {1216, 512}, 1},
      {FACING_DOWN, 864, 704, 768, STAY, 0}}},
    {0,
     4,
     {{FACING_RIGHT, 1824, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_DOWN, 864, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_LEFT, 1216, 1600, 1536, STAY, 1},
      {FACING_UP, 512, 768, 704, {1408, 512}, 0}}},
    {4,
     8,
     {{FACING_RIGHT, 1664, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_DOWN, 640, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_LEFT, 1504, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_UP, 576, NO_JUMP, NO_JUMP, {1760, 704}, 0},
      {FACING_RIGHT, 1824, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_DOWN, 864, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_LEFT, 1760, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_UP, 704, NO_JUMP, NO_JUMP, {1504, 576}, 0}}},
    {4,
     8,
     {{FACING_DOWN, 800, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_LEFT, 1280, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_UP, 672, NO_JUMP, NO_JUMP, {1408, 768}, 0},
      {FACING_RIGHT, 1472, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_DOWN, 864, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_LEFT, 1408, NO_JUMP, NO_JUMP, STAY, 1},
      {FACING_UP, 768, NO_JUMP, NO_JUMP, {1280, 672}, 0},
      {FACING_RIGHT, 1344, NO_JUMP, NO_JUMP, STAY, 1}}},
};

void MoveMazeWalker(int k) {
  FieldEnemy& walker = officeEnemies[FIRST_MAZE_WALKER + k];
  const MazeRoute& route = mazeRoutes[k];
  const MazeLeg& leg = route.legs[walker.counter];
  StepEnemy(walker, 2);
  int32_t& along = IsAcross(leg.dir) ? walker.x : walker.y;
  if (along == leg.skipFrom) along = leg.skipTo;
  if (along == leg.end) {
    if (leg.landing.x != NO_JUMP) {
      walker.x = leg.landing.x;
      walker.y = leg.landing.y;
    }
    walker.counter = (walker.counter + 1) % route.legCount;
    walker.dir = route.legs[walker.counter].dir;
    if (leg.atOnce == 1) StepEnemy(walker, 2);
  }
  walker.picture = ochacoffeePic[route.firstFrame + (walker.x % 32 + walker.y % 32) / 8];
  TouchAndDraw(walker);
}

// A paper flies down a diagonal to `turn`, along the row to `endX`, and starts over at
// `restart`; it does so twice with different pictures, once per state pair.
struct PaperFlight {
  Spot turn;
  int32_t endX;
  Spot restart;
  int32_t frames[4];  // of "biru.png", by state
};
const PaperFlight paperFlights[2] = {
    {{1504, 704}, 1696, {1328, 528}, {0, 4, 1, 5}},
    {{1504, 736}, 1696, {1312, 544}, {2, 6, 3, 7}},
};
constexpr ContactBox PAPER_CONTACT = {-7, 7, -7, 7};

// One frame of the paper's state; true when it reaches the state's end.
bool FlyPaper(FieldEnemy& paper, const PaperFlight& flight) {
  paper.picture = biruPic[flight.frames[paper.counter]];
  if (paper.counter % 2 == 0) {
    paper.x += 2;
    paper.y += 2;
    return paper.x == flight.turn.x && paper.y == flight.turn.y;
  }
  paper.x += 4;
  if (paper.x != flight.endX) return false;
  paper.x = flight.restart.x;
  paper.y = flight.restart.y;
  return true;
}

// Out of states 0 and 1 the paper makes the next state's move on the same frame; out of 2 and
// 3 it waits for the next frame.
void MoveFlyingPaper(int k) {
  FieldEnemy& paper = officeEnemies[FIRST_PAPER + k];
  const PaperFlight& flight = paperFlights[k];
  if (paper.counter == 0 && FlyPaper(paper, flight)) paper.counter = 1;
  if (paper.counter == 1 && FlyPaper(paper, flight)) paper.counter = 2;
  if (paper.counter == 2) {
    if (FlyPaper(paper, flight)) paper.counter = 3;
  } else if (paper.counter == 3 && FlyPaper(paper, flight)) {
    paper.counter = 0;
  }
  TouchAndDraw(paper, PAPER_CONTACT);
}

// Each cup sways between its start and this coordinate along its way.
constexpr int32_t CUP_ENDS[2] = {1824, 512};

void MoveCup(int k) {
  FieldEnemy& cup = officeEnemies[FIRST_CUP + k];
  if (officeClock % 2 == 0) {
    StepEnemy(cup, 1);
    const int32_t along = IsAcross(cup.dir) ? cup.x : cup.y;
    const int32_t home = IsAcross(cup.dir) ? cup.homeX : cup.homeY;
    if (along == CUP_ENDS[k] || along == home) cup.dir = Opposite(cup.dir);
  }
  cup.picture = ochacoffeePic[8 + ClockStep()];
  TouchAndDraw(cup);
}

}  // namespace

void UpdateOfficeEnemies() {
  CountDownInvincibility();
  TestHazardFloor();
  const int32_t phase = turretClock % 1000;
  MoveCircuitFlyer();
  for (int k = 0; k < 2; ++k)
    MoveBeamTurret(k, phase);
  boxClock += 1;
  for (int k = 0; k < BOX_WALKER_COUNT; ++k)
    MoveBoxWalker(k);
  officeClock += 1;
  MoveTeleportingGhost();
  for (int k = 0; k < 2; ++k)
    MoveLoopWalker(k);
  MoveStackingToy();
  MoveGrowingFigure();
  for (int k = 0; k < 2; ++k)
    MoveStatueAndTongue(k);
  for (int k = 0; k < 2; ++k)
    MoveWatcher(k);
  MoveHeartStatues();
  for (int k = 0; k < 2; ++k)
    MoveRowShooter(k);
  MoveColumnDropper();
  MovePainter();
  for (int k = 0; k < 4; ++k)
    MoveMazeWalker(k);
  for (int k = 0; k < 2; ++k)
    MoveFlyingPaper(k);
  for (int k = 0; k < 2; ++k)
    MoveCup(k);
  ApplyHitRule(0);
}

// Whatever has no start of its own waits parked, its counters at 0 and its picture empty, until
// its script places it.
void PutOfficeEnemiesAtTheirStarts() {
  officeClock = 0;
  turretClock = 0;
  boxClock = 0;
  const FieldEnemy parked = {PARKED, PARKED, FACING_DOWN, 0, PARKED, PARKED, 0, tileImage[0]};
  for (int i = 0; i < OFFICE_ENEMY_COUNT; ++i) {
    const OfficeEnemyStart& start = officeEnemyStarts[i];
    officeEnemies[i] = {start.x, start.y, start.dir, 0, start.x, start.y, 0, tileImage[0]};
  }
  officeEnemies[FIRST_TURRET].active = 1;
  officeEnemies[FIRST_TURRET + 1].active = 1;
  for (int32_t& picture : beamPicture)
    picture = tileImage[0];
  toySideMark = 0;
  for (int k = 0; k < TOY_BLOCK_COUNT; ++k) {
    toyBlocks[k] = parked;
    toyBlocks[k].y = officeEnemyStarts[STACKING_TOY].y;
    toyBlocks[k].picture = darumaotiruPic[12 + k];
  }
  toyPile = parked;
  toyPile.y = officeEnemyStarts[STACKING_TOY].y;
  for (int k = 0; k < 2; ++k) {
    const OfficeEnemyStart& statue = officeEnemyStarts[FIRST_STATUE + k];
    tongues[k] = {TONGUE_ROOT, statue.y, FACING_RIGHT, 0, TONGUE_ROOT, statue.y, 0, tileImage[0]};
    rowShots[k][RIGHT_SHOT] = parked;
    rowShots[k][RIGHT_SHOT].dir = FACING_RIGHT;
    rowShots[k][LEFT_SHOT] = parked;
    rowShots[k][LEFT_SHOT].dir = FACING_LEFT;
  }
  dropperShot = parked;
}

namespace {

const StateValue officeValues[] = {
    Value("officeClock", officeClock),
    Value("turretClock", turretClock),
    Value("boxClock", boxClock),
    RecordField("officeEnemyX", officeEnemies, &FieldEnemy::x, ""),
    RecordField("officeEnemyY", officeEnemies, &FieldEnemy::y, ""),
    Value("turretY[0]", officeEnemies[FIRST_TURRET].y),
    Value("turretY[1]", officeEnemies[FIRST_TURRET + 1].y),
};

}  // namespace

const StateTable officeStateValues = officeValues;
