// The window build as a player starts it, measured from outside: a fresh process runs the real
// game on the real window kit, and this one times its first frame from the moment it was started,
// reads its processor time while the title plays, and its peak memory. Needs a display: run it
// under xvfb-run on a machine without one.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "bench/decode_floor.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "shell/game_main.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PLAY_FLAG = "--play-for-measuring";
// The title is measured after its first seconds, once every sheet is decoded and the music runs.
constexpr int SETTLE_SECONDS = 5;
constexpr int MEASURED_SECONDS = 10;
constexpr auto FRAME = std::chrono::nanoseconds(1'000'000'000 / 60);

int64_t MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// The measured process: the game as its own main runs it, telling the measuring one when its
// first frame went on screen and, at the end, how often a draw waited for its sheet. The frame
// pacer holds every shown frame for exactly one frame's time from the moment it was shown, so
// the first frame went on screen one frame before its ScreenFlip returned.
int PlayForMeasuring(int report, int seconds) {
  if (StartUp() != 0) return 1;
  const auto started = Clock::now();
  if (!RunFrame()) return 1;
  const std::string first = "shown " + std::to_string(MonotonicNs() - FRAME.count()) + "\n";
  if (write(report, first.data(), first.size()) < 0) return 1;
  while (Clock::now() - started < std::chrono::seconds(seconds) && RunFrame()) {
  }
  const std::string waits = "waits " + std::to_string(kit::PictureDecodeWaits()) + "\n";
  if (write(report, waits.data(), waits.size()) < 0) return 1;
  DxLib_End();
  return 0;
}

// utime + stime of a process, in clock ticks.
double ProcessorTicks(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14 || number == 15) ticks += std::stod(field);
  }
  return ticks;
}

std::string ReadLine(FILE* from) {
  char line[128] = {};
  return fgets(line, sizeof line, from) ? line : "";
}

void BM_WindowFirstFrameTitleAndMemory(benchmark::State& state) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run -a");
    return;
  }
  const int cores = std::max(1, int(std::thread::hardware_concurrency()));
  for (auto _ : state) {
    {
      const auto pngs = ReadArchivedPngs(VELMORA_DATA_DIR "/aaabbb.vm", VELMORA_ARCHIVE_KEY);
      state.counters["floor_one_thread_ms"] = DecodeFloorMs(pngs, 1);
      state.counters["floor_every_core_ms"] = DecodeFloorMs(pngs, cores);
    }
    int channel[2];
    if (pipe(channel) != 0) state.SkipWithError("no pipe");
    const std::string seconds = std::to_string(SETTLE_SECONDS + MEASURED_SECONDS + 1);
    const std::string report = std::to_string(channel[1]);
    const int64_t startNs = MonotonicNs();
    const pid_t game = fork();
    if (game == 0) {
      close(channel[0]);
      execl("/proc/self/exe", "velmora_window_bench", PLAY_FLAG, report.c_str(), seconds.c_str(),
            nullptr);
      _exit(127);
    }
    close(channel[1]);
    FILE* reports = fdopen(channel[0], "r");
    const std::string shown = ReadLine(reports);
    if (shown.rfind("shown ", 0) != 0) {
      state.SkipWithError("the game did not start");
      fclose(reports);
      waitpid(game, nullptr, 0);
      return;
    }
    state.counters["first_frame_ms"] = double(std::stoll(shown.substr(6)) - startNs) / 1e6;

    std::this_thread::sleep_until(Clock::now() + std::chrono::seconds(SETTLE_SECONDS));
    const double ticksBefore = ProcessorTicks(game);
    const auto before = Clock::now();
    std::this_thread::sleep_until(before + std::chrono::seconds(MEASURED_SECONDS));
    const double ticks = ProcessorTicks(game) - ticksBefore;
    const double measured = std::chrono::duration<double>(Clock::now() - before).count();
    state.counters["title_cpu_percent_of_a_core"] =
        100 * ticks / double(sysconf(_SC_CLK_TCK)) / measured;
    state.counters["peak_resident_MB"] = StatusMegabytes(std::to_string(game), "VmHWM:");

    const std::string waits = ReadLine(reports);
    state.counters["decode_waits"] =
        waits.rfind("waits ", 0) == 0 ? std::stod(waits.substr(6)) : -1;
    fclose(reports);
    waitpid(game, nullptr, 0);
  }
  state.counters["first_frame_over_floor_every_core"] =
      state.counters["first_frame_ms"] / state.counters["floor_every_core_ms"];
}
BENCHMARK(BM_WindowFirstFrameTitleAndMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], PLAY_FLAG) == 0) {
    return PlayForMeasuring(atoi(argv[2]), atoi(argv[3]));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
