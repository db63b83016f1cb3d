#include "battle/power_moves.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "battle/crleo.h"
#include "battle/stage_clock.h"
#include "common/draw_helpers.h"
#include "common/input_latches.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/facing.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"

SpecialShot bubbleShots[BUBBLE_SHOT_COUNT];
SpecialShot teaShots[TEA_SHOT_COUNT];
SpecialShot shirucoShots[SHIRUCO_SHOT_COUNT];

// clang-format off
// g:                                      0  1  2  3  4   5   6   7   8   9  10  11  12  13  14  15
const int32_t bubbleVx[BUBBLE_GROUPS] =  { 0, 2, 2, 1, 3,  2,  2,  1,  0, -2, -2, -1, -3, -2, -2, -1};
const int32_t bubbleVy[BUBBLE_GROUPS] =  { 3, 1, 2, 2, 0, -1, -2, -2, -3, -1, -2, -2,  0,  1,  2,  2};
const int32_t teaDrift[TEA_GROUPS] = {0, -1, 1, -2, 2, -3, 3};
const int32_t shirucoRowY[SHIRUCO_ROWS] =      {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
const int32_t shirucoRowPeriod[SHIRUCO_ROWS] = {20, 15, 11,  18,  14,  17,  13,  17,  19,  24,  18,  12,  17,  11};
// clang-format on

int32_t bubbleTimer;
int32_t teaTimer;
int32_t shirucoTimer;
int32_t bubblePower;
int32_t teaPower;
int32_t shirucoPower;
int32_t shirucoReadyTimer;

namespace {

// The gauges stop charging when the finale begins.
constexpr int32_t CHARGE_PERIOD = 50;
constexpr int32_t CHARGE_UNTIL = 13800;
constexpr int32_t HIT_FRAME = 20;  // the invincibility a hit has just set
constexpr int32_t SHIRUCO_READY_FRAMES = 120;
constexpr int32_t ERIZE_SPAWN_PERIOD = 10;
constexpr int32_t TEA_SPEED = 4;
constexpr int32_t SHIRUCO_SPEED = 6;
constexpr int32_t SHIRUCO_START_X = -32;
constexpr int32_t SHOT_LEFT = -64;
constexpr int32_t SHOT_RIGHT = 672;
constexpr int32_t SHOT_TOP = -64;
constexpr int32_t SHOT_BOTTOM = 672;
// On both axes; wider than the touch between two sprites.
constexpr int32_t CRLEO_REACH = 23;

void DrawGaugeLabel(int frame, int y) {
  DrawRotaGraph(16, y, 0.4, 0.0, mojihissatuwazaPic[frame], TRUE);
}

// Seven pictures, the last one meaning full.
void DrawGaugeBar(int firstFrame, int y, int32_t power) {
  DrawGraph(8, y, erizebompowerPic[firstFrame + std::min(power / 10, 6)], TRUE);
}

void ChargeGauges() {
  if (stageFrame >= CHARGE_UNTIL || stageFrame % CHARGE_PERIOD != 0) return;
  bubblePower = std::min(bubblePower + 4, FULL_POWER);
  teaPower = std::min(teaPower + 2, FULL_POWER);
  shirucoPower += 1;
  if (shirucoPower >= FULL_POWER) {
    shirucoReadyTimer += 1;
    shirucoPower = FULL_POWER;
  }
}

// A contact still pending when a move's invincibility runs down through a hit's length costs
// the same.
void DrainGaugesOnHit() {
  if (playerTouched != 1 || invincibleTimer != HIT_FRAME) return;
  bubblePower = std::max(bubblePower - 10, 0);
  teaPower = std::max(teaPower - 5, 0);
  shirucoPower = std::max(shirucoPower - 3, 0);
}

void DrawGauges() {
  if (HasBubbleSpecial() == 1) {
    DrawGaugeLabel(0, 328);
    DrawGaugeBar(7, 336, bubblePower);
    if (bubblePower >= FULL_POWER) DrawGaugeLabel(3, 328);
  }
  if (HasTeaSpecial() == 1) {
    DrawGaugeLabel(1, 192);
    DrawGaugeBar(0, 200, teaPower);
    if (teaPower >= FULL_POWER) DrawGaugeLabel(4, 192);
  }
  if (shirucoPower < FULL_POWER) DrawGaugeLabel(2, 56);
  DrawGaugeBar(14, 64, shirucoPower);
  if (shirucoPower >= FULL_POWER) DrawGaugeLabel(5, 56);
}

// A portrait slides 90 pixels down into place while it fades in, and slides on down fading out.
void SlidePortraitIn(int x, int d, int picture) {
  DrawGraphFaded(x, 3 * (150 - d), picture, (180 - d) * 8);
}
void SlidePortraitOut(int x, int d, int picture) {
  DrawGraphFaded(x, 3 * (80 - d), picture, 6 * d - 225);
}

// The name plate zooms in at the heroine's side of the screen and stands there.
void DrawNamePlateEntry(int x, int d, int picture) {
  if (d >= 150 && d <= 180)
    DrawRotaGraphFaded(x, 240, 2 - (180 - d) * 0.046, picture, (180 - d) * 8);
  if (d >= 80 && d <= 150) DrawRotaGraph(x, 240, 0.6, 0.0, picture, TRUE);
}
int NamePlateDropY(int d) { return static_cast<int>((80 - d) * 3.2 + 240); }

// Erize's plates drop to the bottom and slide left until the move ends.
void DrawErizeNamePlate(int x, int d, int picture) {
  DrawNamePlateEntry(x, d, picture);
  if (d >= 27 && d <= 80) DrawRotaGraph(x, NamePlateDropY(d), 0.6, 0.0, picture, TRUE);
  if (d >= 2 && d <= 27) DrawRotaGraph(4 * d + x - 108, 410, 0.6, 0.0, picture, TRUE);
  if (d == 1) DrawRotaGraph(x - 102, 410, 0.6, 0.0, picture, TRUE);
}

void DrawBubbleCutIn(int d) {
  int portrait = erizebomCgPic[0];
  if (d >= 150 && d <= 180) SlidePortraitIn(130, d, portrait);
  if (d >= 80 && d <= 150) DrawGraph(130, 0, portrait, TRUE);
  if (d >= 30 && d <= 80) SlidePortraitOut(130, d, portrait);
  DrawErizeNamePlate(212, d, hissatuwazaNamaePic[8]);
}

// The tea's portrait runs through its pictures while it stands and as it leaves.
void DrawTeaCutIn(int a) {
  if (a >= 150 && a <= 180) SlidePortraitIn(120, a, erizebomCgPic[11]);
  if (a >= 112 && a <= 150) DrawGraph(120, 0, erizebomCgPic[11], TRUE);
  if (a >= 81 && a <= 111) {
    DrawGraph(120, 0, erizebomCgPic[11 + static_cast<int>((111 - a) / 6.1)], TRUE);
  }
  if (a >= 30 && a <= 80)
    SlidePortraitOut(120, a, erizebomCgPic[16 + static_cast<int>((80 - a) / 10.1)]);
  DrawErizeNamePlate(214, a, hissatuwazaNamaePic[9]);
}

// Shiruco's plate fades out as it drops instead of sliding.
void DrawShirucoCutIn(int d) {
  if (d >= 150 && d <= 180) SlidePortraitIn(225, d, erizebomCgPic[3 + (180 - d) / 11 % 2]);
  if (d >= 80 && d <= 150) DrawGraph(225, 0, erizebomCgPic[2], TRUE);
  if (d >= 30 && d <= 80)
    SlidePortraitOut(225, d, erizebomCgPic[5 + static_cast<int>((80 - d) / 8.4)]);
  int plate = hissatuwazaNamaePic[10];
  DrawNamePlateEntry(331, d, plate);
  if (d >= 27 && d <= 80) DrawRotaGraphFaded(331, NamePlateDropY(d), 0.6, plate, 6 * d - 225);
}

// Without any of the outfit items D, G and R a move is over after its first frame.
void CountDownMove(int32_t& timer, int32_t d) {
  if (d > 0) timer = outfitPose < 1 ? 0 : d - 1;
}

void StartMove(int32_t& power, int32_t& timer) {
  invincibleTimer = SPECIAL_FRAMES;
  timer = SPECIAL_FRAMES;
  power = 0;
}

// Any fresh press arms the latch; only one with the gauge exactly full starts the move.
int StartErizeMove(int input, int button, int32_t& latch, int32_t& power, int32_t& timer) {
  if (RisingEdge(input, button, latch) == 0 || power != FULL_POWER) return 0;
  StartMove(power, timer);
  return 1;
}

std::span<SpecialShot> Group(SpecialShot* shots, int g) {
  return {shots + g * SHOTS_PER_GROUP, SHOTS_PER_GROUP};
}

// The lowest free record of the pool; a full pool skips the spawn.
SpecialShot* SpawnSpecialShot(std::span<SpecialShot> pool, int32_t x, int32_t y) {
  for (SpecialShot& shot : pool) {
    if (shot.active != 0) continue;
    shot.x = x;
    shot.y = y;
    shot.active = 1;
    return &shot;
  }
  return nullptr;
}

// A shot that leaves the room is still seen this frame; one that reaches Crleo is spent on him.
void LandShot(SpecialShot& shot, int picture) {
  if (shot.x < SHOT_LEFT || shot.x > SHOT_RIGHT || shot.y > SHOT_BOTTOM || shot.y < SHOT_TOP) {
    shot.active = 0;
  }
  DrawGraph(shot.x, shot.y, picture, TRUE);
  int32_t dx = shot.x - crleoX;
  int32_t dy = shot.y - crleoY;
  if (dx >= -CRLEO_REACH && dx <= CRLEO_REACH && dy >= -CRLEO_REACH && dy <= CRLEO_REACH) {
    crleoHit = 1;
    shot.active = 0;
  }
}

void UpdateBubbles() {
  for (int g = 0; g < BUBBLE_GROUPS; ++g) {
    for (SpecialShot& shot : Group(bubbleShots, g)) {
      if (shot.active == 0) continue;
      shot.x += bubbleVx[g];
      shot.y += bubbleVy[g];
      LandShot(shot, sShabonPic[g % 5]);
    }
  }
}

// The streams fly on in the facing they were poured in, each drifting to its own side.
void MoveTea(SpecialShot& shot, int32_t drift) {
  FacingStep step = StepAlong(shot.direction);
  shot.x += step.dx * TEA_SPEED + std::abs(step.dy) * drift;
  shot.y += step.dy * TEA_SPEED + std::abs(step.dx) * drift;
}

void UpdateTea() {
  for (int g = 0; g < TEA_GROUPS; ++g) {
    std::span<SpecialShot> group = Group(teaShots, g);
    for (int i = 0; i < SHOTS_PER_GROUP; ++i) {
      SpecialShot& shot = group[i];
      if (shot.active == 0) continue;
      MoveTea(shot, teaDrift[g]);
      LandShot(shot, royalshabonteaPic[i % 4]);
    }
  }
}

void SpawnShirucoRows() {
  for (int row = 0; row < SHIRUCO_ROWS; ++row) {
    if (stageFrame % shirucoRowPeriod[row] == 0) {
      SpawnSpecialShot(shirucoShots, SHIRUCO_START_X, shirucoRowY[row]);
    }
  }
}

// The picture turns as the shot rolls, one picture every 10 pixels.
void UpdateShirucoShots() {
  for (SpecialShot& shot : shirucoShots) {
    if (shot.active == 0) continue;
    shot.x += SHIRUCO_SPEED;
    LandShot(shot, shirucobom2Pic[(shot.x + 32) % 60 / 10]);
  }
}

// A notice blinks 30 frames on, 30 off while Shiruco waits with a full gauge.
void CountShirucoReadiness() {
  if (shirucoPower < FULL_POWER) {
    shirucoReadyTimer = 0;
    return;
  }
  shirucoReadyTimer += 1;
  int32_t c = shirucoReadyTimer;
  if (c < SHIRUCO_READY_FRAMES && shirucoPower == FULL_POWER && c % 60 < 30) {
    DrawRotaGraph(331, 200, 1.0, 0.0, hissatuwazaNamaePic[11], TRUE);
  }
}

}  // namespace

int HasBubbleSpecial() {
  return fieldItemTaken[OUTFIT_G] == 1 && fieldItemTaken[BUBBLE_ITEM] == 1 ? 1 : 0;
}

int HasTeaSpecial() {
  return fieldItemTaken[OUTFIT_G] == 1 && fieldItemTaken[TEA_ITEM] == 1 ? 1 : 0;
}

void UpdateSpecialGauges() {
  ChargeGauges();
  DrainGaugesOnHit();
  DrawGauges();
}

// The cut-in and its sound begin on the frame after the press; a dead heroine's bubbles stop.
void UpdateBubbleSpecial(int input) {
  int32_t d = bubbleTimer;
  if (d == SPECIAL_FRAMES) PlaySoundMem(bgmHissatuEriSound, DX_PLAYTYPE_BACK);
  DrawBubbleCutIn(d);
  CountDownMove(bubbleTimer, d);
  if (playerDead == 1) return;
  int started = StartErizeMove(input, PAD_INPUT_1, pad1Latch, bubblePower, bubbleTimer);
  if ((started == 1 || bubbleTimer >= 1) && stageFrame % ERIZE_SPAWN_PERIOD == 0) {
    for (int g = 0; g < BUBBLE_GROUPS; ++g)
      SpawnSpecialShot(Group(bubbleShots, g), playerX, playerY);
  }
  UpdateBubbles();
}

void UpdateTeaSpecial(int input) {
  int32_t a = teaTimer;
  if (a == SPECIAL_FRAMES) PlaySoundMem(bgmHissatuEriSound, DX_PLAYTYPE_BACK);
  DrawTeaCutIn(a);
  CountDownMove(teaTimer, a);
  if (playerDead == 1) return;
  int started = StartErizeMove(input, PAD_INPUT_2, pad2Latch, teaPower, teaTimer);
  if ((started == 1 || teaTimer >= 1) && stageFrame % ERIZE_SPAWN_PERIOD == 0) {
    for (int g = 0; g < TEA_GROUPS; ++g) {
      SpecialShot* shot = SpawnSpecialShot(Group(teaShots, g), playerX, playerY);
      if (shot != nullptr) shot->direction = playerFacing;
    }
  }
  UpdateTea();
}

// While the heroine is dead Shiruco neither fires nor shows, though her notice still blinks.
void UpdateShirucoSpecial() {
  int32_t b = shirucoTimer;
  if (b == SPECIAL_FRAMES) PlaySoundMem(bgmHissatuSiruSound, DX_PLAYTYPE_BACK);
  CountDownMove(shirucoTimer, b);
  CountShirucoReadiness();
  if (playerDead == 1) return;
  if (shirucoPower == FULL_POWER && shirucoReadyTimer == SHIRUCO_READY_FRAMES) {
    StartMove(shirucoPower, shirucoTimer);
    SpawnShirucoRows();
  } else if (shirucoTimer >= 1 && shirucoTimer <= SPECIAL_FRAMES) {
    SpawnShirucoRows();
  }
  UpdateShirucoShots();
  DrawShirucoCutIn(shirucoTimer);
}
void ResetPowerMoves() {
  for (SpecialShot& shot : teaShots)
    shot.active = 0;
  for (SpecialShot& shot : bubbleShots)
    shot.active = 0;
  for (SpecialShot& shot : shirucoShots)
    shot.active = 0;
  bubbleTimer = 0;
  teaTimer = 0;
  shirucoTimer = 0;
  bubblePower = ERIZE_START_POWER;
  teaPower = ERIZE_START_POWER;
  shirucoPower = 0;
  shirucoReadyTimer = 0;
}

namespace {

const StateValue powerMoveValues[] = {
    Value("bubblePower", bubblePower),
    Value("teaPower", teaPower),
    Value("shirucoPower", shirucoPower),
    Value("shirucoReadyTimer", shirucoReadyTimer),
    Value("bubbleTimer", bubbleTimer),
    Value("teaTimer", teaTimer),
    Value("shirucoTimer", shirucoTimer),
    RecordField("bubbleShots", bubbleShots, &SpecialShot::x, ".x"),
    RecordField("bubbleShots", bubbleShots, &SpecialShot::y, ".y"),
    RecordField("bubbleShots", bubbleShots, &SpecialShot::active, ".active"),
    RecordField("teaShots", teaShots, &SpecialShot::x, ".x"),
    RecordField("teaShots", teaShots, &SpecialShot::y, ".y"),
    RecordField("teaShots", teaShots, &SpecialShot::active, ".active"),
    RecordField("teaShots", teaShots, &SpecialShot::direction, ".direction"),
    RecordField("shirucoShots", shirucoShots, &SpecialShot::x, ".x"),
    RecordField("shirucoShots", shirucoShots, &SpecialShot::y, ".y"),
    RecordField("shirucoShots", shirucoShots, &SpecialShot::active, ".active"),
};

}  // namespace

const StateTable powerMoveStateValues = powerMoveValues;
