#include "battle/crleo_attacks.h"

#include <cmath>

#include "battle/attack_openings.h"
#include "battle/crleo.h"
#include "battle/enemy_shots.h"
#include "battle/stage_clock.h"
#include "platform/kit.h"
#include "state/asset_handles.h"

int32_t sidePanelLeftImage;
int32_t sidePanelRightImage;

void ResetSidePanels() {
  sidePanelLeftImage = traianglehaikeiPic[0];
  sidePanelRightImage = traianglehaikei2Pic[0];
}

// clang-format off
// Those left of Crleo first, then those right of him.
const DropColumn attack5Columns[ATTACK5_COLUMN_COUNT] = {
    // dx    period
    {   0,   83},
    {-288,  107},
    {-272,   85},
    {-256,  152},
    {-240,   94},
    {-224,   82},
    {-208,  125},
    {-192,   84},
    {-176,  106},
    {-160,   91},
    {-144,  129},
    {-128,   81},
    {-112,   74},
    { -96,  132},
    { -80,  155},
    { -64,   90},
    { -48,  131},
    { -32,   76},
    { -16,   90},
    {  16,  124},
    {  32,   86},
    {  48,  131},
    {  64,   84},
    {  80,  125},
    {  96,  100},
    { 112,   78},
    { 128,   92},
    { 144,  116},
    { 160,  140},
    { 176,  100},
    { 192,   84},
    { 208,   66},
    { 224,  152},
    { 240,  105},
    { 256,   87},
    { 272,  101},
    { 288,   90},
    { 304,   82},
};

// No column drops at -32.
const SwitchedColumn attack6Columns[ATTACK6_COLUMN_COUNT] = {
    // dx    window
    {   0,   1},
    {-288,   2},
    {-272,   3},
    {-256,   4},
    {-240,   5},
    {-224,   6},
    {-208,   7},
    {-192,   8},
    {-176,   9},
    {-160,  10},
    {-144,  11},
    {-128,  12},
    {-112,  13},
    { -96,   1},
    { -80,   2},
    { -64,   3},
    { -48,   4},
    { -16,   5},
    {  16,   6},
    {  32,   7},
    {  48,   8},
    {  64,   9},
    {  80,  10},
    {  96,  11},
    { 112,  12},
    { 128,  13},
    { 144,   5},
    { 160,   6},
    { 176,   7},
    { 192,   8},
    { 208,  10},
    { 224,  11},
    { 240,  12},
    { 256,  13},
    { 272,  12},
    { 288,   8},
    { 304,  10},
};


// A star's own y is Crleo's plus dy.
const StarSpray attack7Sprays[ATTACK7_SPRAY_COUNT] = {
    // dx   dy  row
    { -32,   0,  0},
    {  32,   0,  1},
    { -16,  16,  2},
    { -96,   0,  3},
    {  96,   0,  4},
    {-160,   0,  4},
    { 160,   0,  4},
};

// A star starts dy above Crleo's row.
const StarEmitter attack8Emitters[ATTACK8_EMITTER_COUNT] = {
    // period  dx   dy  speed row rows
    { 42,     0,   0,  4,    0,  1},
    { 48,    16,   0,  3,    0,  3},
    { 55,    32,   5,  2,    0,  1},
    { 94,    48,  24,  4,    4,  1},
    { 70,    64,  10,  5,    1,  1},
    { 71,    80,  30,  2,    3,  1},
    { 38,    96,  10,  3,    1,  1},
    { 84,   112,  21,  4,    3,  1},
    { 55,   128,  14,  5,    4,  1},
    { 68,   144,  19,  2,    0,  1},
    { 38,   160,  25,  3,    2,  1},
    { 44,   176,  35,  4,    4,  1},
    { 66,   192,  30,  2,    3,  1},
    { 80,   208,  21,  4,    4,  1},
    { 55,   224,  15,  3,    2,  1},
    { 94,   240,  31,  5,    4,  1},
    { 41,   256,  40,  2,    4,  1},
    {105,   -16,  14,  3,    2,  1},
    { 67,   -32,  25,  3,    0,  1},
    { 90,   -48,  15,  4,    1,  1},
    { 48,   -64,  40,  2,    2,  1},
    { 46,   -80,  35,  5,    4,  1},
    { 75,   -96,  30,  3,    3,  1},
    { 87,  -112,  18,  4,    0,  1},
    { 37,  -128,  40,  2,    4,  1},
    { 68,  -144,  21,  3,    2,  1},
    { 82,  -160,  20,  4,    1,  1},
    { 42,  -176,  15,  2,    3,  1},
    { 67,  -192,  40,  5,    4,  1},
    { 75,  -208,   8,  3,    0,  1},
    { 51,  -224,  10,  4,    1,  1},
    { 62,  -240,  51,  3,    3,  1},
    { 35,  -256,  40,  2,    4,  1},
    {102,  -272,  17,  5,    2,  1},
    { 59,  -288,   0,  3,    0,  1},
};
// clang-format on

namespace {

// The row he paces along in the last four attacks.
constexpr int32_t TOP_ROW_Y = 32;
// Drops leave his row a little below his top edge.
constexpr int32_t DROP_DY = 8;
constexpr int32_t CYCLE_FRAMES = 500;
constexpr int32_t SWITCHED_DROP_PERIOD = 10;
constexpr int32_t SPRAY_PERIOD = 5;
constexpr int32_t STARS_A_ROW = 10;

// The attack frames q (before the increment) over which the side panels sweep through their 18
// pictures, up from or down to `from`; between the sweeps they keep their picture.
struct PanelSweep {
  int32_t first, last, from, rising;
};
// clang-format off
constexpr PanelSweep panelSweeps[] = {
    // q first  last   from   rising
    {  780,     959,   780,   1},
    {  960,    1139,  1140,   0},
    { 1140,    1319,  1140,   1},
    { 1320,    1499,  1500,   0},
    { 1500,    1679,  1500,   1},
    { 1680,    1859,  1860,   0},
    { 2000,    2179,  2000,   1},
    { 2180,    2359,  2360,   0},
};
// clang-format on
constexpr int32_t PANEL_SWEEP_FRAMES = 180;
constexpr int32_t PANEL_PICTURE_FRAMES = 10;
constexpr int32_t LEFT_PANEL_X = 0;
constexpr int32_t RIGHT_PANEL_X = 480;

// Five triangles turn through their 200 pictures every 400 frames, each `lead` frames ahead.
struct Triangle {
  int32_t x, y, lead;
};
constexpr Triangle triangles[] = {
    {240, 110, 0}, {400, 110, 40}, {320, 32, 80}, {80, 80, 160}, {560, 80, 200},
};
constexpr int32_t TRIANGLE_TURN_FRAMES = 400;

void FallFour(EnemyShot& shot) { shot.y += 4; }
void FallSix(EnemyShot& shot) { shot.y += 6; }
void FallBySpeed(EnemyShot& shot) { shot.y += static_cast<int32_t>(shot.speed); }
// The angle lies in 0..pi, so a star never rises.
void FlyAlongAngle(EnemyShot& shot) {
  shot.x = static_cast<int32_t>(shot.x - std::cos(shot.angle) * shot.speed);
  shot.y = static_cast<int32_t>(std::sin(shot.angle) * shot.speed + shot.y);
}
int FifthDrop(int, const EnemyShot&) { return tanukiPic[10]; }
int SixthDrop(int, const EnemyShot&) { return tanukiPic[11]; }

// Drops are felt in a narrow box; the stars of the last two attacks only near their middle.
constexpr ShotRule FIFTH_DROPS = {FallFour, -64, 672, -64, 672, FifthDrop, 8, 13};
constexpr ShotRule SIXTH_DROPS = {FallSix, -64, 672, -64, 672, SixthDrop, 8, 13};
constexpr ShotRule SPRAYED_STARS = {FlyAlongAngle, -64, 672, -64, 512, OwnPicture, 5, 5};

void PaceOnTopRow(int32_t hold) {
  crleoY = TOP_ROW_Y;
  PaceCrleoHorizontally(hold);
  DrawCrleo(CRLEO_FACING_DOWN);
}

void DrawSidePanels(int32_t q) {
  for (const PanelSweep& sweep : panelSweeps) {
    if (q < sweep.first || q > sweep.last) continue;
    int32_t k = (sweep.rising == 1 ? q - sweep.from : sweep.from - q) % PANEL_SWEEP_FRAMES /
                PANEL_PICTURE_FRAMES;
    sidePanelLeftImage = traianglehaikeiPic[k];
    sidePanelRightImage = traianglehaikei2Pic[k];
  }
  DrawGraph(LEFT_PANEL_X, 0, sidePanelLeftImage, TRUE);
  DrawGraph(RIGHT_PANEL_X, 0, sidePanelRightImage, TRUE);
}

void DrawTriangles(int32_t a) {
  for (const Triangle& triangle : triangles) {
    int frame = (a + triangle.lead) % TRIANGLE_TURN_FRAMES / 2;
    DrawRotaGraph(triangle.x, triangle.y, 1.0, 0.0, toraianglePic[frame], TRUE);
  }
}

}  // namespace

const ShotRule FALLING_STARS = {FallBySpeed, -64, 672, -64, 512, OwnPicture, 7, 7};

void UpdateCrleoAttack5() {
  PaceOnTopRow(6609);
  int32_t a = attackFrame[4] += 1;
  for (const DropColumn& column : attack5Columns) {
    if (a % column.period == 0) SpawnEnemyShot(crleoX + column.dx, crleoY + DROP_DY);
  }
  UpdateEnemyShots(FIFTH_DROPS);
  DrawAttackOpening(5);
}

// The fifth attack's drops still falling fall on, faster and in this attack's colour.
void UpdateCrleoAttack6() {
  PaceOnTopRow(8174);
  int32_t a = attackFrame[5] += 1;
  if (a % SWITCHED_DROP_PERIOD == 0) {
    int32_t m = a % CYCLE_FRAMES;
    for (const SwitchedColumn& column : attack6Columns) {
      if (WindowHolds(cycleWindows[column.window - 1], m)) {
        SpawnEnemyShot(crleoX + column.dx, crleoY + DROP_DY);
      }
    }
  }
  UpdateEnemyShots(SIXTH_DROPS);
  DrawAttackOpening(6);
}

// Seven stars every five frames outrun the table: the spawns that find it full are skipped, and
// draw no random number.
void UpdateCrleoAttack7() {
  PaceOnTopRow(9799);
  int32_t a = attackFrame[6] += 1;
  if (a % SPRAY_PERIOD == 0) {
    for (const StarSpray& spray : attack7Sprays) {
      EnemyShot* shot = SpawnEnemyShot(crleoX + spray.dx, crleoY + spray.dy);
      if (shot == nullptr) continue;
      shot->image = hosizoraPic[STARS_A_ROW * spray.row + a % STARS_A_ROW];
      shot->speed = a % 3 + 2;
      shot->angle = static_cast<float>(GetRand(10000)) / 10000.0f * 3.1415925f;
    }
  }
  UpdateEnemyShots(SPRAYED_STARS);
  DrawAttackOpening(7);
}

// The panels lie under everything else of the attack, the opening over everything.
void UpdateCrleoAttack8() {
  DrawSidePanels(attackFrame[7]);
  PaceOnTopRow(11999);
  int32_t a = attackFrame[7] += 1;
  DrawTriangles(a);
  for (const StarEmitter& emitter : attack8Emitters) {
    if (a % emitter.period != 0) continue;
    EnemyShot* shot = SpawnEnemyShot(crleoX + emitter.dx, crleoY - emitter.dy);
    if (shot == nullptr) continue;
    shot->speed = emitter.speed;
    shot->image = hosizoraPic[STARS_A_ROW * emitter.row + a % (STARS_A_ROW * emitter.rows)];
  }
  UpdateEnemyShots(FALLING_STARS);
  DrawAttackOpening(8);
}
