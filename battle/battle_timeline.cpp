#include "battle/battle_timeline.h"

#include <algorithm>
#include <iterator>

#include "battle/crleo_attacks.h"
#include "platform/kit.h"
#include "shell/draw_helpers.h"
#include "shell/handovers.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/outfit.h"

int32_t stageFrame;
int32_t stagePhase;
int32_t attackFrame[ATTACK_COUNT];

int32_t crleoX;
int32_t crleoY;
int32_t crleoDir;
int32_t crleoImage;
int32_t crleoMaxLife;
int32_t crleoLifeBarX;
int32_t crleoLifeBarY;
int32_t crleoLifeBarImage;
int32_t progressGaugeImage;
int32_t progressLabelImage;

EnemyShot enemyShots[ENEMY_SHOT_COUNT];

int OwnPicture(int, const EnemyShot& shot) { return shot.image; }

namespace {

void FallBySpeed(EnemyShot& shot) { shot.y += static_cast<int32_t>(shot.speed); }

}  // namespace

const ShotRule FALLING_STARS = {FallBySpeed, -64, 672, -64, 512, OwnPicture, 7, 7};

namespace {

constexpr int32_t OPENING_PHASE = 1;
constexpr int32_t FINALE_PHASE = 50;
// A hit in the battle leaves the heroine untouchable for a third of a second only.
constexpr int32_t STAGE_HIT_FRAMES = 20;

// The phases in clock order, from the frame each begins. Some attacks start on an empty screen and
// some with Crleo walking right; the others take over the shots in flight.
struct PhaseStart {
  int32_t frame, phase, clearsShots, turnsCrleoRight;
};
constexpr PhaseStart phaseStarts[] = {
    {1, OPENING_PHASE, 0, 0}, {390, 5, 0, 0},
    {1925, 10, 0, 0},         {3453, 15, 0, 0},
    {4950, 20, 1, 1},         {6000, 25, 1, 1},
    {7400, 30, 0, 0},         {8920, 35, 1, 0},
    {11160, 40, 1, 0},        {13800, FINALE_PHASE, 0, 0},
};

// The clock values from which each picture of the progress gauge shows.
constexpr int32_t gaugeSteps[] = {1,    330,  1050, 1825, 2587, 3350, 4100, 4850,
                                  5375, 5900, 6600, 7300, 8060, 8820, 9935, 11050};

constexpr int32_t VERTICAL_PACE_X = 576;
constexpr int32_t VERTICAL_PACE_TOP = 160;
constexpr int32_t VERTICAL_PACE_BOTTOM = 288;
constexpr int32_t HORIZONTAL_HOLD_X = 320;
constexpr int32_t HORIZONTAL_PACE_LEFT = 256;
constexpr int32_t HORIZONTAL_PACE_RIGHT = 384;
constexpr int32_t FINALE_Y = 32;

// Where a portrait comes from and goes to; the zoomed one grows and shrinks in place instead.
enum PortraitWay { FROM_ABOVE, FROM_RIGHT, FROM_BELOW, TO_RIGHT, UP, DOWN, ZOOMED };
// The name plate leaves the middle for the top right corner: right then up, or up then right.
enum PlateRoute { RIGHT_THEN_UP, UP_THEN_RIGHT };
struct AttackOpening {
  int32_t portrait;
  PortraitWay entry, exit;
  int32_t namePlate;
  PlateRoute route;
};
constexpr AttackOpening attackOpenings[ATTACK_COUNT] = {
    {2, FROM_ABOVE, TO_RIGHT, 0, RIGHT_THEN_UP}, {0, FROM_RIGHT, UP, 1, UP_THEN_RIGHT},
    {1, FROM_ABOVE, DOWN, 2, UP_THEN_RIGHT},     {5, FROM_BELOW, UP, 3, UP_THEN_RIGHT},
    {2, FROM_ABOVE, TO_RIGHT, 7, RIGHT_THEN_UP}, {6, FROM_RIGHT, UP, 6, UP_THEN_RIGHT},
    {4, ZOOMED, ZOOMED, 4, UP_THEN_RIGHT},       {3, ZOOMED, ZOOMED, 5, UP_THEN_RIGHT},
};

// Phase 0 has no bar: only the stage's very first frame shows none.
void DrawTopBar() {
  if (stagePhase == 0) return;
  int frame = stagePhase == OPENING_PHASE ? 1 : stagePhase == FINALE_PHASE ? 9 : stagePhase / 5 + 1;
  DrawGraph(0, 0, blackbarPic[frame], FALSE);
}

// The label changes with every second picture of the gauge.
void DrawProgressGauge() {
  int step = 0;
  for (int index = 0; index < std::ssize(gaugeSteps); ++index) {
    if (stageFrame >= gaugeSteps[index]) step = index;
  }
  progressGaugeImage = crleomagicpowerPic[step];
  progressLabelImage = crleowazamojiPic[(step + 1) / 2];
  DrawGraph(616, 48, progressGaugeImage, TRUE);
  DrawGraph(608, 48, progressLabelImage, TRUE);
}

void SwitchPhase() {
  for (const PhaseStart& start : phaseStarts) {
    if (stageFrame != start.frame) continue;
    if (start.turnsCrleoRight == 1) crleoDir = 1;
    if (start.clearsShots == 1) ClearEnemyShots();
    stagePhase = start.phase;
  }
}

void RunOpening() {
  DrawTitleCard(bamentitlePic[0], stageFrame);
  crleoX = CRLEO_START_X;
  crleoY = CRLEO_START_Y;
  DrawCrleo(CRLEO_FACING_LEFT);
  HitPlayerIfTouched(STAGE_HIT_FRAMES);
}

void RunPhase() {
  switch (stagePhase) {
    case OPENING_PHASE:
      RunOpening();
      break;
    case 5:
      UpdateCrleoAttack1();
      break;
    case 10:
      UpdateCrleoAttack2();
      break;
    case 15:
      UpdateCrleoAttack3();
      break;
    case 20:
      UpdateCrleoAttack4();
      break;
    case 25:
      UpdateCrleoAttack5();
      break;
    case 30:
      UpdateCrleoAttack6();
      break;
    case 35:
      UpdateCrleoAttack7();
      break;
    case 40:
      UpdateCrleoAttack8();
      break;
    case FINALE_PHASE:
      UpdateStageFinale();
      break;
  }
}

void DrawPortraitAt(PortraitWay way, int t, int picture, int alpha) {
  switch (way) {
    case FROM_ABOVE:
      return DrawGraphFaded(320, 3 * t - 90, picture, alpha);
    case FROM_RIGHT:
      return DrawGraphFaded(410 - 3 * t, 0, picture, alpha);
    case FROM_BELOW:
      return DrawGraphFaded(320, 90 - 3 * t, picture, alpha);
    case TO_RIGHT:
      return DrawGraphFaded(3 * t + 20, 0, picture, alpha);
    case UP:
      return DrawGraphFaded(320, 300 - 3 * t, picture, alpha);
    case DOWN:
      return DrawGraphFaded(320, 3 * t - 300, picture, alpha);
    case ZOOMED:
      return;
  }
}

void DrawPortrait(const AttackOpening& opening, int t) {
  int picture = crleobomCgPic[opening.portrait];
  if (opening.entry == ZOOMED) {
    if (t <= 30) DrawRotaGraphFaded(450, 220, 2 - 0.033 * t, picture, 8 * t);
    if (t >= 30 && t <= 100) DrawRotaGraph(450, 220, 1.0, 0.0, picture, TRUE);
    if (t >= 100 && t <= 150)
      DrawRotaGraphFaded(450, 220, 1 + 0.033 * (t - 100), picture, 855 - 6 * t);
    return;
  }
  if (t >= 0 && t <= 30) DrawPortraitAt(opening.entry, t, picture, 8 * t);
  if (t >= 30 && t <= 100) DrawGraph(320, 0, picture, TRUE);
  if (t >= 100 && t <= 150) DrawPortraitAt(opening.exit, t, picture, 855 - 6 * t);
}

// Once in its corner the plate stays there for the rest of the attack.
void DrawNamePlate(const AttackOpening& opening, int t) {
  int picture = hissatuwazaNamaePic[opening.namePlate];
  if (t <= 30) DrawRotaGraphFaded(450, 240, 2 - 0.046 * t, picture, 8 * t);
  if (t >= 30 && t <= 100) DrawRotaGraph(450, 240, 0.6, 0.0, picture, TRUE);
  if (opening.route == RIGHT_THEN_UP) {
    if (t >= 100 && t <= 120) DrawRotaGraph(4 * t + 50, 240, 0.6, 0.0, picture, TRUE);
    if (t >= 120 && t <= 169) {
      DrawRotaGraph(530, 240 - static_cast<int>((t - 120) * 4.5), 0.6, 0.0, picture, TRUE);
    }
  } else {
    if (t >= 100 && t <= 150) {
      DrawRotaGraph(450, 240 - static_cast<int>((t - 100) * 4.5), 0.6, 0.0, picture, TRUE);
    }
    if (t >= 150 && t <= 169) DrawRotaGraph(4 * t - 150, 15, 0.6, 0.0, picture, TRUE);
  }
  if (t >= 170) DrawRotaGraph(530, 15, 0.6, 0.0, picture, TRUE);
}

// Crleo's life in twentieths of his maximum, full and empty each with a picture of their own.
int LifeBarFrame(int32_t life, int32_t maxLife) {
  int32_t twentieth = maxLife / 20;
  if (life == maxLife) return 0;
  if (life <= 0) return 20;
  if (life < 2 * twentieth) return 19;
  return std::max(1, 20 - life / twentieth);
}

}  // namespace

EnemyShot* SpawnEnemyShot(int32_t x, int32_t y) {
  for (EnemyShot& shot : enemyShots) {
    if (shot.active != 0) continue;
    shot.active = 1;
    shot.x = x;
    shot.y = y;
    return &shot;
  }
  return nullptr;
}

void ClearEnemyShots() {
  for (EnemyShot& shot : enemyShots)
    shot.active = 0;
}

// A shot that touches the heroine flies on; one that leaves the room is still seen this frame.
void UpdateEnemyShots(const ShotRule& rule) {
  for (int index = 0; index < ENEMY_SHOT_COUNT; ++index) {
    EnemyShot& shot = enemyShots[index];
    if (shot.active == 0) continue;
    if (shot.active == 1) rule.move(shot);
    if (shot.x < rule.left || shot.x > rule.right || shot.y < rule.top || shot.y > rule.bottom) {
      shot.active = 0;
    }
    DrawGraph(shot.x, shot.y, rule.picture(index, shot), TRUE);
    TestContact(shot.x, shot.y, {-rule.reachX, rule.reachX, -rule.reachY, rule.reachY});
  }
}

void DrawCrleo(int32_t firstFrame) {
  crleoImage = crleoPic[firstFrame + WalkStep(stageFrame)];
  DrawGraph(crleoX, crleoY, crleoImage, TRUE);
  TestContact(crleoX, crleoY);
}

// He walks one pixel a frame and turns one pixel beyond each end, so y runs 159..288.
void PaceCrleoVertically(int32_t hold) {
  crleoX = VERTICAL_PACE_X;
  if (stageFrame <= hold) {
    crleoY = CRLEO_START_Y;
    return;
  }
  if (crleoDir == FACING_DOWN) crleoY += 1;
  if (crleoY > VERTICAL_PACE_BOTTOM || crleoDir == FACING_UP) {
    crleoY -= 1;
    crleoDir = FACING_UP;
  }
  if (crleoY < VERTICAL_PACE_TOP) crleoDir = FACING_DOWN;
}

// Likewise x runs 255..384.
void PaceCrleoHorizontally(int32_t hold) {
  if (stageFrame <= hold) {
    crleoX = HORIZONTAL_HOLD_X;
    return;
  }
  if (crleoDir == FACING_RIGHT) crleoX += 1;
  if (crleoX > HORIZONTAL_PACE_RIGHT || crleoDir == FACING_LEFT) {
    crleoX -= 1;
    crleoDir = FACING_LEFT;
  }
  if (crleoX < HORIZONTAL_PACE_LEFT) crleoDir = FACING_RIGHT;
}

void DrawAttackOpening(int attack) {
  const AttackOpening& opening = attackOpenings[attack - 1];
  int t = attackFrame[attack - 1];
  DrawPortrait(opening, t);
  DrawNamePlate(opening, t);
}

// The timeline runs on whatever the heroine does, and hands over on its last frame even while
// she is dying.
void UpdateStageTimeline() {
  CountDownInvincibility();
  DrawTopBar();
  stageFrame += 1;
  DrawProgressGauge();
  SwitchPhase();
  if (stageFrame == STAGE_END_FRAME) HandOverSecondStageToConversation();
  RunPhase();
  HitPlayerIfTouched(STAGE_HIT_FRAMES);
}

void UpdateStageFinale() {
  crleoY = FINALE_Y;
  PaceCrleoHorizontally(0);
  DrawCrleo(CRLEO_FACING_DOWN);
  UpdateEnemyShots(FALLING_STARS);
}

// Once his life is gone an overlay blinks over the bar, 80 frames on and 40 off.
void DrawCrleoLifeBar() {
  if (crleoLife <= crleoMaxLife)
    crleoLifeBarImage = crleolifePic[LifeBarFrame(crleoLife, crleoMaxLife)];
  DrawGraph(crleoLifeBarX, crleoLifeBarY, crleoLifeBarImage, TRUE);
  if (crleoLife <= 0 && stageFrame % 120 < 80) {
    DrawGraph(crleoLifeBarX, crleoLifeBarY, crleolifePic[21], TRUE);
  }
}
