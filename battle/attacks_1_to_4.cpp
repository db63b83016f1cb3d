#include "battle/crleo_attacks.h"

#include <algorithm>
#include <cmath>

#include "battle/attack_openings.h"
#include "battle/crleo.h"
#include "battle/enemy_shots.h"
#include "battle/stage_clock.h"
#include "platform/kit.h"
#include "state/asset_handles.h"

// -1 and 500 stand for the ends of the cycle, so such a window is open on that side.
const CycleWindow cycleWindows[CYCLE_WINDOW_COUNT] = {
    {{{-1, 100}, {300, 400}}},              //  1
    {{{180, 280}, {380, 480}}},             //  2
    {{{80, 180}, {320, 420}}},              //  3
    {{{20, 80}, {160, 260}}},               //  4
    {{{220, 320}, {400, 500}}},             //  5
    {{{-1, 100}, {260, 380}}},              //  6
    {{{60, 100}, {180, 220}, {470, 490}}},  //  7
    {{{110, 200}, {250, 350}}},             //  8
    {{{200, 300}, {420, 480}}},             //  9
    {{{100, 200}, {350, 440}}},             // 10
    {{{220, 290}, {380, 480}}},             // 11
    {{{200, 380}}},                         // 12
    {{{-1, 100}, {290, 390}}},              // 13
};

bool WindowHolds(const CycleWindow& window, int32_t m) {
  return std::any_of(std::begin(window.spans), std::end(window.spans),
                     [m](const CycleSpan& span) { return span.after < m && m < span.before; });
}

namespace {

// Every shot of these attacks flies until it is two pictures beyond the room on any side.
constexpr ShotRule RuleWithinRoom(void (*move)(EnemyShot&), int (*picture)(int, const EnemyShot&),
                                  int32_t reach) {
  return {move, -64, 672, -64, 672, picture, reach, reach};
}

// Where a shot of an emitter starts, from Crleo's place after his step of the frame.
struct Emitter {
  int32_t period;  // it fires when the attack's counter is a multiple of this
  int32_t x, y;
};

// Attack 1: a volley from the right, each emitter at its own pace.
constexpr Emitter volleyEmitters[] = {
    // period  x    y
    {40, -16, 0},    //
    {50, -8, -192},  //
    {60, -8, -160},  //
    {80, -8, -128},  //
    {50, -8, -96},   //
    {90, -8, -64},   //
    {50, -8, -32},   //
    {80, -8, 32},    //
    {60, -8, 64},    //
    {100, -8, 96},   //
    {80, -8, 128},   //
    {110, -8, 160},  //
    {90, -8, 192},   //
};

void FlyLeftSlowly(EnemyShot& shot) { shot.x -= 4; }
int VolleyPicture(int, const EnemyShot&) { return tamaPic[2]; }
constexpr ShotRule VOLLEY = RuleWithinRoom(FlyLeftSlowly, VolleyPicture, 15);

// Attack 2: rows that fire every tenth frame while the 500-frame cycle lies in the row's window
// (row k in window k).
constexpr int32_t ROWS_EVERY = 10;
constexpr int32_t ROWS_CYCLE = 500;
struct ShotRow {
  int32_t x, y;
};
constexpr ShotRow shotRows[CYCLE_WINDOW_COUNT] = {
    {-16, 0}, {-8, -192}, {-8, -160}, {-8, -128}, {-8, -96}, {-8, -64}, {-8, -32},
    {-8, 32}, {-8, 64},   {-8, 96},   {-8, 128},  {-8, 160}, {-8, 192},
};

void FlyLeftFast(EnemyShot& shot) { shot.x -= 6; }
int RowPicture(int, const EnemyShot&) { return tamaPic[3]; }
constexpr ShotRule ROWS = RuleWithinRoom(FlyLeftFast, RowPicture, 15);

// A point that turns 1.2 degrees a frame, starting straight below its centre. The angle is
// worked out in single precision, and so are the products that place Crleo and the candies.
float TurningAngle(int32_t a) { return 1.5707963f - static_cast<float>(a) * 0.02094395f; }
float MirroredAngle(int32_t a) { return 1.5707963f + static_cast<float>(a) * 0.02094395f; }
int32_t Across(float angle, float radius) {
  return static_cast<int32_t>(static_cast<float>(std::cos(static_cast<double>(angle))) * radius);
}
int32_t Along(float angle, float radius) {
  return static_cast<int32_t>(static_cast<float>(std::sin(static_cast<double>(angle))) * radius);
}

// Attack 3: paint thrown in directions drawn at random. GetRand(0) gives 0, so at every 90th
// frame each emitter throws at its fallback instead; replacing 0 by 0 keeps it.
constexpr int32_t PAINT_RANDOM_CYCLE = 90;
constexpr int32_t NO_FALLBACK = 0;
struct PaintEmitter {
  int32_t period;
  int32_t x, y;
  int32_t fallback;  // radians, thrown when the draw gives 0
};
constexpr PaintEmitter paintEmitters[] = {
    // period x    y   fallback
    {20, -32, 0, 85},            //
    {20, 32, 0, 30},             //
    {30, 0, -32, 72},            //
    {30, 0, 32, 40},             //
    {40, -32, -32, 45},          //
    {40, 32, 32, 50},            //
    {50, -32, 32, NO_FALLBACK},  //
    {50, 32, -32, 60},           //
    {30, 0, 0, NO_FALLBACK},     //
    {40, 0, 0, 70},              //
    {50, 0, 0, 90},              //
    {50, -32, -32, 80},          //
    {50, 32, 32, 15},            //
};
constexpr int32_t PAINT_STAND_X = 320;
constexpr int32_t PAINT_STAND_Y = 128;
constexpr int32_t CIRCLING_FROM = 4185;
constexpr float CIRCLE_X = 320.0f;
constexpr float CIRCLE_Y = 160.0f;
constexpr float CIRCLE_RADIUS = 100.0f;

// The paint flies against its angle. Shots left from the second attack fly by whatever angle
// their record last held.
void FlyAgainstAngle(EnemyShot& shot) {
  shot.x += static_cast<int32_t>(std::cos(shot.angle) * -4);
  shot.y += static_cast<int32_t>(std::sin(shot.angle) * -4);
}
// Each record keeps its own colour.
int PaintPicture(int index, const EnemyShot&) { return enoguDanPic[index % 10]; }
constexpr ShotRule PAINT = RuleWithinRoom(FlyAgainstAngle, PaintPicture, 13);

// Circles by the value his counter takes this frame, the same one this frame's spawns use.
void PlacePainter() {
  if (stageFrame < CIRCLING_FROM) {
    crleoX = PAINT_STAND_X;
    crleoY = PAINT_STAND_Y;
    return;
  }
  float angle = TurningAngle(attackFrame[2] + 1);
  crleoX = static_cast<int32_t>(
      static_cast<float>(std::cos(static_cast<double>(angle))) * CIRCLE_RADIUS + CIRCLE_X);
  crleoY = static_cast<int32_t>(
      static_cast<float>(std::sin(static_cast<double>(angle))) * CIRCLE_RADIUS + CIRCLE_Y);
}

// A skipped spawn draws no number.
void ThrowPaint(int32_t a) {
  for (const PaintEmitter& emitter : paintEmitters) {
    if (a % emitter.period != 0) continue;
    EnemyShot* shot = SpawnEnemyShot(crleoX + emitter.x, crleoY + emitter.y);
    if (shot == nullptr) continue;
    int32_t r = GetRand(a % PAINT_RANDOM_CYCLE);
    shot->angle = r == 0 ? emitter.fallback : r;
  }
}

// Attack 4: candies laid on a small ring around Crleo drift together, then jitter, by a
// 1050-frame cycle.
constexpr int32_t ATTACK4_Y = 96;
constexpr int32_t CANDY_EVERY = 3;
constexpr float CANDY_RING = 10.0f;
constexpr int32_t SWARM_CYCLE = 1050;
constexpr int32_t SWARM_RANDOM_CYCLE = 90;

// Every candy takes the same step, along a direction that turns one way or the other with time.
void DriftAlongTurn(EnemyShot& shot) {
  float angle = TurningAngle(attackFrame[3]);
  shot.x += Across(angle, CANDY_RING);
  shot.y += Along(angle, CANDY_RING);
}
void DriftAgainstTurn(EnemyShot& shot) {
  float angle = MirroredAngle(attackFrame[3]);
  shot.x += Across(angle, CANDY_RING);
  shot.y += Along(angle, CANDY_RING);
}
// Each candy draws its own direction, in record order.
void Jitter(EnemyShot& shot) {
  shot.angle = GetRand(attackFrame[3] % SWARM_RANDOM_CYCLE);
  shot.x += static_cast<int32_t>(std::cos(shot.angle) * 5);
  shot.y += static_cast<int32_t>(std::sin(shot.angle) * 5);
}
int CandyPicture(int index, const EnemyShot&) { return konpeitouPic[index % 4]; }
constexpr ShotRule SWARM_DRIFT = RuleWithinRoom(DriftAlongTurn, CandyPicture, 15);
constexpr ShotRule SWARM_DRIFT_BACK = RuleWithinRoom(DriftAgainstTurn, CandyPicture, 15);
constexpr ShotRule SWARM_JITTER = RuleWithinRoom(Jitter, CandyPicture, 13);

void MoveSwarm(int32_t a) {
  int32_t m = a % SWARM_CYCLE;
  // The swarm's movements leave m = 0 and m = 450 uncovered: on those two frames of a cycle the
  // candies in flight neither move nor show nor touch, while new ones are still laid.
  if (m == 0 || m == 450) return;
  if ((m > 0 && m < 150) || (m > 600 && m < 750)) {
    UpdateEnemyShots(SWARM_DRIFT);
  } else if ((m > 300 && m < 450) || m > 900) {
    UpdateEnemyShots(SWARM_DRIFT_BACK);
  } else {
    UpdateEnemyShots(SWARM_JITTER);
  }
}

}  // namespace

void UpdateCrleoAttack1() {
  PaceCrleoVertically(1169);
  DrawCrleo(CRLEO_FACING_LEFT);
  int32_t a = attackFrame[0] += 1;
  for (const Emitter& emitter : volleyEmitters) {
    if (a % emitter.period == 0) SpawnEnemyShot(crleoX + emitter.x, crleoY + emitter.y);
  }
  UpdateEnemyShots(VOLLEY);
  DrawAttackOpening(1);
}

void UpdateCrleoAttack2() {
  PaceCrleoVertically(2682);
  DrawCrleo(CRLEO_FACING_LEFT);
  int32_t a = attackFrame[1] += 1;
  if (a % ROWS_EVERY == 0) {
    for (int k = 0; k < CYCLE_WINDOW_COUNT; ++k) {
      const ShotRow& row = shotRows[k];
      if (WindowHolds(cycleWindows[k], a % ROWS_CYCLE)) {
        SpawnEnemyShot(crleoX + row.x, crleoY + row.y);
      }
    }
  }
  UpdateEnemyShots(ROWS);
  DrawAttackOpening(2);
}

void UpdateCrleoAttack3() {
  PlacePainter();
  DrawCrleo(CRLEO_FACING_DOWN);
  int32_t a = attackFrame[2] += 1;
  ThrowPaint(a);
  UpdateEnemyShots(PAINT);
  DrawAttackOpening(3);
}

void UpdateCrleoAttack4() {
  crleoY = ATTACK4_Y;
  PaceCrleoHorizontally(4999);
  DrawCrleo(CRLEO_FACING_DOWN);
  int32_t a = attackFrame[3] += 1;
  if (a % CANDY_EVERY == 0) {
    float angle = TurningAngle(a);
    SpawnEnemyShot(crleoX + Across(angle, CANDY_RING), crleoY + Along(angle, CANDY_RING));
  }
  MoveSwarm(a);
  DrawAttackOpening(4);
}
