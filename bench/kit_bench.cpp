// Start-up, memory, the heaviest frame of each scene and the whole-story replay, on the headless
// kit with the generated content, each beside a floor measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "battle/power_moves.h"
#include "battle/stage_clock.h"
#include "bench/decode_floor.h"
#include "common/handovers.h"
#include "field/field_map.h"
#include "field/field_reset.h"
#include "platform/canvas_size.h"
#include "platform/decoder_threads.h"
#include "platform/frame_count.h"
#include "platform/frame_state.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/sharp_scaler.h"
#include "platform/trace.h"
#include "shell/game_main.h"
#include "shell/scenes.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "tools/headless/runner.h"

namespace {

bool assetsLoaded = false;

// Every sheet decoded, as in the window build a second after its start, so frames measure
// drawing and not decoding.
void LoadEverything() {
  if (assetsLoaded) return;
  headless::Reset();
  assetsLoaded = StartUp() == 0;
  kit::DecodeAllPictures();
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Start-up as the window build goes through it, without the window: the archives opened and
// checked, every sheet's header read, then every sheet decoded on a thread per core from the
// moment it is loaded. Against the floor: the same PNG files decoded by libspng alone, on one
// thread and on every core. Runs first, so the peak memory is that of the whole catalogue.
void BM_StartUpAgainstDecodingAlone(benchmark::State& state) {
  const int cores = std::max(1, int(std::thread::hardware_concurrency()));
  for (auto _ : state) {
    {
      const auto pngs = ReadArchivedPngs(VELMORA_DATA_DIR "/aaabbb.vm", VELMORA_ARCHIVE_KEY);
      state.counters["floor_one_thread_ms"] = DecodeFloorMs(pngs, 1);
      state.counters["floor_every_core_ms"] = DecodeFloorMs(pngs, cores);
    }
    headless::Reset();
    const auto start = std::chrono::steady_clock::now();
    kit::DecodePicturesInBackground();
    if (StartUp() != 0) state.SkipWithError("start-up failed");
    state.counters["loaded_ms"] = MillisecondsSince(start);
    kit::DecodeAllPictures();
    state.counters["all_decoded_ms"] = MillisecondsSince(start);
    assetsLoaded = true;
  }
  state.counters["all_decoded_over_floor_every_core"] =
      state.counters["all_decoded_ms"] / state.counters["floor_every_core_ms"];
  state.counters["all_decoded_over_floor_one_thread"] =
      state.counters["all_decoded_ms"] / state.counters["floor_one_thread_ms"];
  state.counters["resident_MB"] = StatusMegabytes("self", "VmRSS:");
  state.counters["peak_resident_MB"] = StatusMegabytes("self", "VmHWM:");
}
BENCHMARK(BM_StartUpAgainstDecodingAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

// Processor time of this thread in microseconds: a frame's own cost, whatever else the machine
// runs meanwhile.
double ThreadCpuUs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// One kit call of a frame, as the trace prints it.
struct DrawCall {
  enum Kind { GRAPH, TURNED, BOX, BLEND } kind;
  int a = 0, b = 0, c = 0, d = 0;
  double scale = 0, angle = 0;
  unsigned color = 0;
};

// The draws and blend changes of the traced frame, with pictures found again by their names.
std::vector<DrawCall> ParseDraws(const std::string& trace) {
  std::map<std::string, int> handles;
  for (int handle = 1; kit::PictureName(handle) != "none"; ++handle)
    handles[kit::PictureName(handle)] = handle;
  std::vector<DrawCall> calls;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string call, name;
    in >> call;
    DrawCall draw{};
    if (call == "DrawGraph") {
      draw.kind = DrawCall::GRAPH;
      in >> draw.a >> draw.b >> name >> draw.d;
      draw.c = handles[name];
    } else if (call == "DrawRotaGraph") {
      draw.kind = DrawCall::TURNED;
      in >> draw.a >> draw.b >> draw.scale >> draw.angle >> name >> draw.d;
      draw.c = handles[name];
    } else if (call == "DrawBox") {
      unsigned r = 0, g = 0, b = 0;
      draw.kind = DrawCall::BOX;
      in >> draw.a >> draw.b >> draw.c >> draw.d >> r >> g >> b;
      draw.color = GetColor(int(r), int(g), int(b));
    } else if (call == "SetDrawBlendMode") {
      std::string mode;
      draw.kind = DrawCall::BLEND;
      in >> mode >> draw.b;
      draw.a = mode == "alpha" ? DX_BLENDMODE_ALPHA : DX_BLENDMODE_NOBLEND;
    } else {
      continue;
    }
    calls.push_back(draw);
  }
  return calls;
}

// The frame's pictures composited with no game code around them: its floor.
double ReplayDrawsUs(const std::vector<DrawCall>& calls) {
  double cheapest = 1e300;
  for (int run = 0; run < 20; ++run) {
    const double start = ThreadCpuUs();
    ClearDrawScreen(nullptr);
    for (const DrawCall& draw : calls) {
      switch (draw.kind) {
        case DrawCall::GRAPH:
          DrawGraph(draw.a, draw.b, draw.c, draw.d);
          break;
        case DrawCall::TURNED:
          DrawRotaGraph(draw.a, draw.b, draw.scale, draw.angle, draw.c, draw.d);
          break;
        case DrawCall::BOX:
          DrawBox(draw.a, draw.b, draw.c, draw.d, draw.color, TRUE);
          break;
        case DrawCall::BLEND:
          SetDrawBlendMode(draw.a, draw.b);
          break;
      }
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    cheapest = std::min(cheapest, ThreadCpuUs() - start);
  }
  return cheapest;
}

// A stretch of a scene, played from `enter` the same way every time.
struct SceneStretch {
  void (*enter)();
  uint32_t scene;
  int frames;
  int heldButtons = 0;
  bool keepHeroineAlive = false;
};

void RunSceneFrame(const SceneStretch& stretch) {
  if (stretch.keepHeroineAlive) life = maxLife;
  ClearDrawScreen(nullptr);
  DispatchScene();
}

// The stretch once per iteration. Reported per frame: the mean and the heaviest frame, taking
// each frame's cheapest run so that an interruption of the machine is not counted as the
// frame's cost; and the heaviest frame's floor, its own draws replayed without the game.
void RunWholeScene(benchmark::State& state, const SceneStretch& stretch) {
  LoadEverything();
  std::vector<double> cheapestUs(stretch.frames, 1e300);
  for (auto _ : state) {
    stretch.enter();
    headless::Hold(stretch.heldButtons);
    for (int frame = 0; frame < stretch.frames; ++frame) {
      const double start = ThreadCpuUs();
      RunSceneFrame(stretch);
      cheapestUs[frame] = std::min(cheapestUs[frame], ThreadCpuUs() - start);
      if (currentScene != stretch.scene) state.SkipWithError("the scene ended early");
    }
  }
  const auto heaviest = std::max_element(cheapestUs.begin(), cheapestUs.end());

  stretch.enter();
  headless::Hold(stretch.heldButtons);
  for (auto frame = cheapestUs.begin(); frame != heaviest; ++frame)
    RunSceneFrame(stretch);
  char* trace = nullptr;
  size_t traceSize = 0;
  FILE* out = open_memstream(&trace, &traceSize);
  kit::TraceTo(out, kit::CurrentFrame(), kit::CurrentFrame());
  RunSceneFrame(stretch);
  kit::TraceTo(nullptr, 1, 0);
  fclose(out);
  const std::vector<DrawCall> draws = ParseDraws(std::string(trace, traceSize));
  free(trace);
  headless::Hold(0);

  state.counters["frame_us"] =
      benchmark::Counter(double(stretch.frames), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  state.counters["heaviest_frame_us"] = *heaviest;
  state.counters["heaviest_floor_us"] = ReplayDrawsUs(draws);
  state.counters["heaviest_over_floor"] = *heaviest / state.counters["heaviest_floor_us"];
  state.counters["heaviest_draws"] = double(draws.size());
}

// The title's first minute: the portrait, the logo's letters, the petals and the full-screen
// bubble layers.
void BM_TitleFrames(benchmark::State& state) {
  RunWholeScene(state, {EnterFirstScene, SCENE_TITLE, 3600});
}
BENCHMARK(BM_TitleFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// The game over's first 50 seconds: the full-screen sparkles and the spinning star.
void BM_GameOverFrames(benchmark::State& state) {
  RunWholeScene(state, {HandOverFieldToGameOver, SCENE_GAME_OVER, 3000});
}
BENCHMARK(BM_GameOverFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// All 41 enemies of the grounds around the heroine at the field's start, the heroine kept alive
// and standing so that the frames stay alike.
void BM_FieldFramesOnTheGrounds(benchmark::State& state) {
  const auto enter = [] {
    ResetFieldForNewGame();
    currentScene = SCENE_FIELD;
  };
  RunWholeScene(state, {enter, SCENE_FIELD, 300, 0, true});
}
BENCHMARK(BM_FieldFramesOnTheGrounds)->Unit(benchmark::kMillisecond)->Iterations(5);

// The office with every item running and the first lamp's darkness, drawn tile by tile around
// its window: the heaviest field frames.
void BM_FieldFramesInTheDarkOffice(benchmark::State& state) {
  const auto enter = [] {
    ResetFieldForNewGame();
    currentScene = SCENE_FIELD;
    fieldItemTaken[FIRST_LAMP] = 1;
    inOffice = 1;
    playerX = 1824;
    playerY = 928;
  };
  RunWholeScene(state, {enter, SCENE_FIELD, 300, 0, true});
}
BENCHMARK(BM_FieldFramesInTheDarkOffice)->Unit(benchmark::kMillisecond)->Iterations(5);

void EnterBattle() {
  maxLife = 6;
  for (int item : {OUTFIT_G, BUBBLE_ITEM, TEA_ITEM})
    fieldItemTaken[item] = 1;
  HandOverConversationToSecondStage();
}

void RunBattleFrame(int padBits = 0) {
  headless::Hold(padBits);
  life = maxLife;
  ClearDrawScreen(nullptr);
  DispatchScene();
}

// Attack 7 with Crleo's table full of stars and all three power moves in flight, their shots
// and cut-in portraits on screen: about 690 small pictures a frame. The moves last 180 frames,
// so the measured frames stay within them.
void BM_BattleFramesAttack7WithEverySpecialMove(benchmark::State& state) {
  const auto enter = [] {
    EnterBattle();
    while (stageFrame < 9074 && currentScene == SCENE_SECOND_STAGE)
      RunBattleFrame();
    bubblePower = teaPower = shirucoPower = FULL_POWER;
    shirucoReadyTimer = 119;
    RunBattleFrame(PAD_INPUT_1 | PAD_INPUT_2);
    for (int frame = 0; frame < 20; ++frame)
      RunBattleFrame();
  };
  RunWholeScene(state, {enter, SCENE_SECOND_STAGE, 150, 0, true});
}
BENCHMARK(BM_BattleFramesAttack7WithEverySpecialMove)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first 150 frames of attack 8: two full-height side panels, five turned triangles and the
// doubled portrait over the room.
void BM_BattleFramesAttack8Opening(benchmark::State& state) {
  const auto enter = [] {
    EnterBattle();
    stageFrame = 11159;
  };
  RunWholeScene(state, {enter, SCENE_SECOND_STAGE, 150, 0, true});
}
BENCHMARK(BM_BattleFramesAttack8Opening)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole ending, its cuts and the staff roll, up to the white screen before the title.
void BM_EndingFrames(benchmark::State& state) {
  RunWholeScene(state, {HandOverConversationToEnding, SCENE_ENDING, 8700});
}
BENCHMARK(BM_EndingFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr const char* WHOLE_STORY = VELMORA_SOURCE_DIR "/tests/replays/whole_story.txt";

// The frame count its planner wrote at its head ("# frames: N").
int WholeStoryFrames() {
  std::ifstream script(WHOLE_STORY);
  for (std::string line; std::getline(script, line);) {
    if (line.rfind("# frames: ", 0) == 0) return std::stoi(line.substr(10));
  }
  return 0;
}

// The story saves as it goes: into a folder of its own, not wherever the benchmark was started.
bool EnterScratchFolder() {
  static std::string folder;
  if (folder.empty()) {
    char pattern[] = "/tmp/velmora-bench-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    folder = pattern;
  }
  return chdir(folder.c_str()) == 0;
}

// The whole-story replay as the tests run it: the runner with no screenshot, so nothing is
// composited or decoded. Frames a second are counted after start-up, which is timed on its own
// as a replay of one frame.
void BM_WholeStoryReplay(benchmark::State& state) {
  RunnerOptions options;
  options.inputFile = WHOLE_STORY;
  const int frames = WholeStoryFrames();
  double startUpMs = 0, replayMs = 0;
  for (auto _ : state) {
    if (!EnterScratchFolder()) state.SkipWithError("no scratch folder");
    options.frames = 1;
    auto start = std::chrono::steady_clock::now();
    if (RunHeadless(options) != 0) state.SkipWithError("the replay failed");
    startUpMs = MillisecondsSince(start);
    options.frames = frames;
    start = std::chrono::steady_clock::now();
    if (RunHeadless(options) != 0) state.SkipWithError("the replay failed");
    replayMs = MillisecondsSince(start);
  }
  assetsLoaded = false;
  state.counters["frames"] = frames;
  state.counters["start_up_ms"] = startUpMs;
  state.counters["frames_per_second_after_start_up"] = (frames - 1) / (replayMs - startUpMs) * 1e3;
  state.counters["peak_resident_MB"] = StatusMegabytes("self", "VmHWM:");
}
BENCHMARK(BM_WholeStoryReplay)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole story composited frame by frame, with the pictures decoded behind it from the moment
// they load, as in the window build, and its first ten seconds held to 60 frames a second: how
// many draws found their sheet not decoded yet and had to wait. Decoding is over long before the
// ten seconds are, so the rest runs as fast as it can.
void BM_WholeStoryDecodeWaits(benchmark::State& state) {
  std::ifstream file(WHOLE_STORY);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  const std::optional<std::vector<headless::InputChange>> script = ParseInputScript(text, error);
  constexpr int PACED_FRAMES = 600;
  constexpr auto FRAME = std::chrono::nanoseconds(1'000'000'000 / 60);
  for (auto _ : state) {
    if (!script || !EnterScratchFolder()) {
      state.SkipWithError("cannot read the whole story");
      break;
    }
    headless::Reset();
    headless::SetInputScript(*script);
    headless::SetFrameLimit(WholeStoryFrames());
    const auto start = std::chrono::steady_clock::now();
    headless::OnFrameEnd([start, FRAME](int frame) {
      if (frame <= PACED_FRAMES) std::this_thread::sleep_until(start + frame * FRAME);
    });
    kit::DecodePicturesInBackground();
    if (GameMain() != 0) state.SkipWithError("the replay failed");
    headless::OnFrameEnd(nullptr);
  }
  assetsLoaded = false;
  state.counters["decode_waits"] = kit::PictureDecodeWaits();
}
BENCHMARK(BM_WholeStoryDecodeWaits)->Unit(benchmark::kMillisecond)->Iterations(1);

// The canvas scaled for a full screen as high as the argument, as the window build shows every
// frame, against the floor of copying as many bytes; "core_percent" is its share of one core at
// 60 frames a second.
void BM_SharpScalerForAFullScreen(benchmark::State& state) {
  const int height = int(state.range(0));
  const int width = height * kit::CANVAS_WIDTH / kit::CANVAS_HEIGHT;
  std::vector<uint32_t> canvas(kit::CANVAS_WIDTH * kit::CANVAS_HEIGHT);
  for (size_t i = 0; i < canvas.size(); ++i)
    canvas[i] = uint32_t(i * 2654435761u) & 0xffffff;
  std::vector<uint32_t> shown(size_t(width) * height);
  const SourcePixels source{canvas.data(), kit::CANVAS_WIDTH, kit::CANVAS_HEIGHT,
                            kit::CANVAS_WIDTH * sizeof(uint32_t)};
  const TargetPixels target{shown.data(), width, height, width * sizeof(uint32_t)};
  SharpScaler scaler;
  const auto scaling = std::chrono::steady_clock::now();
  for (auto _ : state) {
    scaler.Scale(source, target);
    benchmark::DoNotOptimize(shown.data());
  }
  const double frameUs = MillisecondsSince(scaling) * 1e3 / double(state.iterations());
  const std::vector<uint32_t> copied(shown.size());
  constexpr int FLOOR_ROUNDS = 50;
  const auto copying = std::chrono::steady_clock::now();
  for (int round = 0; round < FLOOR_ROUNDS; ++round) {
    std::copy(copied.begin(), copied.end(), shown.begin());
    benchmark::DoNotOptimize(shown.data());
  }
  state.counters["frame_us"] = frameUs;
  state.counters["floor_us"] = MillisecondsSince(copying) * 1e3 / FLOOR_ROUNDS;
  state.counters["core_percent"] = frameUs * 60 / 1e4;
}
BENCHMARK(BM_SharpScalerForAFullScreen)
    ->Arg(768)
    ->Arg(1080)
    ->Arg(1440)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
