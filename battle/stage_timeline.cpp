#include "battle/stage_timeline.h"

#include <iterator>

#include "battle/crleo.h"
#include "battle/crleo_attacks.h"
#include "battle/enemy_shots.h"
#include "battle/stage_clock.h"
#include "common/draw_helpers.h"
#include "common/handovers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/heroine.h"

int32_t progressGaugeImage;
int32_t progressLabelImage;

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
// clang-format off
constexpr PhaseStart phaseStarts[] = {
    {1, OPENING_PHASE, 0, 0},         {390, 5, 0, 0},
    {SECOND_ATTACK_START, 10, 0, 0},  {3453, 15, 0, 0},
    {4950, 20, 1, 1},                 {6000, 25, 1, 1},
    {7400, 30, 0, 0},                 {8920, 35, 1, 0},
    {11160, 40, 1, 0},                {13800, FINALE_PHASE, 0, 0},
};
// clang-format on

// The clock values from which each picture of the progress gauge shows.
constexpr int32_t gaugeSteps[] = {1,    330,  1050, 1825, 2587, 3350, 4100, 4850,
                                  5375, 5900, 6600, 7300, 8060, 8820, 9935, 11050};

constexpr int32_t FINALE_Y = 32;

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

}  // namespace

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
