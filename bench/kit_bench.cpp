// Start-up and the heaviest draws, on the headless kit with the generated content.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle_timeline.h"
#include "battle/power_moves.h"
#include "field/field_map.h"
#include "field/field_reset.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "shell/game_main.h"
#include "shell/handovers.h"
#include "shell/scenes.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"

namespace {

// Kilobytes of a line of /proc/self/status such as "VmHWM:" (peak) or "VmRSS:" (now).
double StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size()));
  }
  return NAN;
}

bool assetsLoaded = false;

// Every sheet decoded, as in the window build a second after its start, so frames measure
// drawing and not decoding.
void LoadEverything() {
  if (assetsLoaded) return;
  headless::Reset();
  assetsLoaded = StartUp() == 0;
  kit::DecodeAllPictures();
}

void BM_LoadAssets(benchmark::State& state) {
  for (auto _ : state) {
    headless::Reset();
    if (StartUp() != 0) state.SkipWithError("start-up failed");
    state.PauseTiming();
    assetsLoaded = false;  // loaded, but not decoded as the draws below want
    state.counters["resident_MB"] = StatusKilobytes("VmRSS:") / 1024;
    state.counters["peak_resident_MB"] = StatusKilobytes("VmHWM:") / 1024;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAssets)->Unit(benchmark::kMillisecond)->Iterations(1);

// A full-screen picture with partly transparent pixels, blended over the canvas.
void BM_DrawFullScreenAlpha(benchmark::State& state) {
  LoadEverything();
  for (auto _ : state)
    DrawGraph(0, 0, hosikirakiraPic[0], TRUE);
}
BENCHMARK(BM_DrawFullScreenAlpha)->Unit(benchmark::kMicrosecond);

// The whole 60 x 45 field map drawn tile by tile against a camera: most of it is off screen.
void BM_DrawFieldOfTiles(benchmark::State& state) {
  LoadEverything();
  const int cameraX = 640, cameraY = 480;
  for (auto _ : state) {
    for (int row = 0; row < 45; ++row) {
      for (int column = 0; column < 60; ++column) {
        int tile = tileImage[500 + (row * 60 + column) % 88];
        DrawGraph(column * 32 - cameraX, row * 32 - cameraY, tile, TRUE);
      }
    }
  }
}
BENCHMARK(BM_DrawFieldOfTiles)->Unit(benchmark::kMicrosecond);

void BM_DrawTurnedAndScaled(benchmark::State& state) {
  LoadEverything();
  double angle = 0;
  for (auto _ : state) {
    DrawRotaGraph(320, 240, 1.5, angle, toraianglePic[0], TRUE);
    angle += 0.01;
  }
}
BENCHMARK(BM_DrawTurnedAndScaled)->Unit(benchmark::kMicrosecond);

// Whole field frames as the loop runs them, every enemy of the area moving, the heroine kept
// alive and standing so that the frames stay alike.
void RunFieldFrames(benchmark::State& state) {
  currentScene = SCENE_FIELD;
  for (auto _ : state) {
    life = maxLife;
    ClearDrawScreen(nullptr);
    DispatchScene();
  }
}

// All 41 enemies of the grounds around the heroine at the field's start.
void BM_FieldFrameOnTheGrounds(benchmark::State& state) {
  LoadEverything();
  ResetFieldForNewGame();
  RunFieldFrames(state);
}
BENCHMARK(BM_FieldFrameOnTheGrounds)->Unit(benchmark::kMicrosecond);

// The office with every item running and the first lamp's darkness, drawn tile by tile around
// its window: the heaviest field frame.
void BM_FieldFrameInTheDarkOffice(benchmark::State& state) {
  LoadEverything();
  ResetFieldForNewGame();
  fieldItemTaken[FIRST_LAMP] = 1;
  inOffice = 1;
  playerX = 1824;
  playerY = 928;
  RunFieldFrames(state);
}
BENCHMARK(BM_FieldFrameInTheDarkOffice)->Unit(benchmark::kMicrosecond);

// One battle frame as the loop runs it, the heroine kept alive.
void RunBattleFrame(int padBits = 0) {
  headless::Hold(padBits);
  life = maxLife;
  ClearDrawScreen(nullptr);
  DispatchScene();
}

template <typename Shot, size_t N>
int InFlight(const Shot (&shots)[N]) {
  int count = 0;
  for (const Shot& shot : shots)
    count += shot.active != 0;
  return count;
}

void EnterBattle() {
  LoadEverything();
  maxLife = 6;
  for (int item : {OUTFIT_G, BUBBLE_ITEM, TEA_ITEM})
    fieldItemTaken[item] = 1;
  HandOverConversationToSecondStage();
}

// Attack 7 with Crleo's table full of stars and all three power moves in flight, their shots
// and cut-in portraits on screen: about 690 small pictures a frame. The moves last 180 frames,
// so the measured frames stay within them.
void BM_BattleFrameAttack7WithEverySpecialMove(benchmark::State& state) {
  EnterBattle();
  while (stageFrame < 9074 && currentScene == SCENE_SECOND_STAGE)
    RunBattleFrame();
  bubblePower = teaPower = shirucoPower = FULL_POWER;
  shirucoReadyTimer = 119;
  RunBattleFrame(PAD_INPUT_1 | PAD_INPUT_2);
  for (int frame = 0; frame < 20; ++frame)
    RunBattleFrame();
  for (auto _ : state)
    RunBattleFrame();
  state.counters["enemy_shots"] = InFlight(enemyShots);
  state.counters["special_shots"] =
      InFlight(bubbleShots) + InFlight(teaShots) + InFlight(shirucoShots);
}
BENCHMARK(BM_BattleFrameAttack7WithEverySpecialMove)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(150);

// The first 150 frames of attack 8: two full-height side panels, five turned triangles and the
// doubled portrait over the room.
void BM_BattleFrameAttack8Opening(benchmark::State& state) {
  EnterBattle();
  stageFrame = 11159;
  for (auto _ : state)
    RunBattleFrame();
}
BENCHMARK(BM_BattleFrameAttack8Opening)->Unit(benchmark::kMicrosecond)->Iterations(150);

// Processor time of this thread in microseconds: a frame's own cost, whatever else the machine
// runs meanwhile.
double ThreadCpuUs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// The first `frames` frames of a scene from its entry, as the loop runs them, once per
// iteration; the scene plays the same way every time. Reported per frame: the mean, and the
// heaviest frame, taking each frame's cheapest run so that an interruption of the machine is not
// counted as the frame's cost.
void RunWholeScene(benchmark::State& state, void (*enter)(), uint32_t scene, int frames) {
  LoadEverything();
  std::vector<double> cheapestUs(frames, 1e300);
  for (auto _ : state) {
    enter();
    for (int frame = 0; frame < frames; ++frame) {
      const double start = ThreadCpuUs();
      ClearDrawScreen(nullptr);
      DispatchScene();
      cheapestUs[frame] = std::min(cheapestUs[frame], ThreadCpuUs() - start);
      if (currentScene != scene) state.SkipWithError("the scene ended early");
    }
  }
  state.counters["frame_us"] = benchmark::Counter(
      double(frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["heaviest_frame_us"] = *std::max_element(cheapestUs.begin(), cheapestUs.end());
}

// The title's first minute: the portrait, the logo's letters, the petals and the full-screen
// bubble layers.
void BM_TitleFrames(benchmark::State& state) {
  RunWholeScene(state, EnterFirstScene, SCENE_TITLE, 3600);
}
BENCHMARK(BM_TitleFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

// The game over's first 50 seconds: the full-screen sparkles and the spinning star.
void BM_GameOverFrames(benchmark::State& state) {
  RunWholeScene(state, HandOverFieldToGameOver, SCENE_GAME_OVER, 3000);
}
BENCHMARK(BM_GameOverFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole ending, its cuts and the staff roll, up to the white screen before the title.
void BM_EndingFrames(benchmark::State& state) {
  RunWholeScene(state, HandOverConversationToEnding, SCENE_ENDING, 8700);
}
BENCHMARK(BM_EndingFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
