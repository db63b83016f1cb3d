#include "tools/headless/runner.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/frame_state.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "shell/game_main.h"
#include "state/current_scene.h"
#include "tools/headless/soak.h"
#include "tools/headless/state_dump.h"

namespace {

struct ButtonName {
  const char* name;
  int padBit;
};

const ButtonName buttonNames[] = {
    {"down", PAD_INPUT_DOWN},   {"left", PAD_INPUT_LEFT},
    {"right", PAD_INPUT_RIGHT}, {"up", PAD_INPUT_UP},
    {"z", PAD_INPUT_1},         {"x", PAD_INPUT_2},
    {"space", PAD_INPUT_10},    {"c", PAD_INPUT_3},
    {"a", PAD_INPUT_4},         {"s", PAD_INPUT_5},
    {"d", PAD_INPUT_6},         {"q", PAD_INPUT_7},
    {"w", PAD_INPUT_8},         {"esc", 0},
};

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "A:B" with integers on both sides.
std::optional<std::pair<int, std::string>> SplitAtColon(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  auto number = ParseInt(std::string_view(text).substr(0, colon));
  if (!number) return std::nullopt;
  return std::make_pair(*number, text.substr(colon + 1));
}

bool ParseButtons(const std::string& text, headless::InputChange& change) {
  if (text == "-") return true;
  std::stringstream names(text);
  std::string name;
  while (std::getline(names, name, '+')) {
    const ButtonName* found = nullptr;
    for (const ButtonName& button : buttonNames) {
      if (name == button.name) found = &button;
    }
    if (!found) return false;
    if (found->padBit == 0) change.escape = true;
    change.padBits |= found->padBit;
  }
  return !text.empty() && text.back() != '+';
}

std::string Absolute(const std::string& path) {
  if (path.empty() || path == "-") return path;
  return kit::os::TextOf(std::filesystem::absolute(kit::os::PathOf(path)));
}

bool ReadWholeFile(const std::string& path, std::string& text) {
  // A folder opens like a file and reads as nothing, which would pass for an empty script.
  std::error_code error;
  if (std::filesystem::is_directory(kit::os::PathOf(path), error)) return false;
  std::ifstream file(kit::os::PathOf(path), std::ios::binary);
  if (!file) return false;
  std::stringstream contents;
  contents << file.rdbuf();
  text = contents.str();
  return true;
}

FILE* OpenOutput(const std::string& path) {
  if (path != "-") return kit::os::OpenFile(path, "wb");
  // A trace runs to gigabytes: written a line at a time, as to a terminal, it would cost a system
  // call per line. The buffer is set before anything is written, as it must be.
  static const bool buffered = [] {
    static char buffer[1 << 20];
    kit::os::WriteStandardOutputAsIs();
    return setvbuf(stdout, buffer, _IOFBF, sizeof buffer) == 0;
  }();
  (void)buffered;
  return stdout;
}

// False when anything written to `file` was lost (a full disk, say).
bool CloseOutput(FILE* file) {
  if (!file) return true;
  if (file == stdout) return fflush(file) == 0;
  bool written = !ferror(file);
  return fclose(file) == 0 && written;
}

bool WriteStateDumpFile(const std::string& path) {
  FILE* state = OpenOutput(path);
  if (!state) return false;
  WriteStateDump(state);
  return CloseOutput(state);
}

// Why a file cannot be written at `path`, checked before the game starts so that a typing
// mistake costs no run: its folder must exist, and it must not itself be a folder. A screenshot
// is renamed into place, so it may only replace a plain file.
std::optional<std::string> OutputProblem(const std::string& path, bool renamedIntoPlace) {
  namespace fs = std::filesystem;
  if (path == "-") return std::nullopt;
  std::error_code error;
  const fs::path file = kit::os::PathOf(path);
  if (!fs::is_directory(file.parent_path(), error)) return "its folder is missing or not a folder";
  fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) return "it is a folder";
  if (renamedIntoPlace && fs::exists(status) && !fs::is_regular_file(status))
    return "it is not a plain file";
  return std::nullopt;
}

// The first output of the run that cannot be written, as a line naming it.
std::optional<std::string> FirstUnwritableOutput(const RunnerOptions& options) {
  std::vector<std::pair<std::string, bool>> outputs;
  if (!options.traceFile.empty()) outputs.emplace_back(options.traceFile, false);
  if (!options.stateFile.empty()) outputs.emplace_back(options.stateFile, false);
  for (const auto& dump : options.stateDumps)
    outputs.emplace_back(dump.second, false);
  for (const auto& shot : options.shots)
    outputs.emplace_back(shot.second, true);
  for (const auto& [path, renamedIntoPlace] : outputs) {
    if (auto problem = OutputProblem(Absolute(path), renamedIntoPlace))
      return "cannot write " + path + ": " + *problem;
  }
  return std::nullopt;
}

}  // namespace

std::optional<RunnerOptions> ParseRunnerArguments(const std::vector<std::string>& arguments,
                                                  std::string& error) {
  RunnerOptions options;
  bool framesGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (i + 1 >= arguments.size()) {
      error =
          flag.rfind("--", 0) == 0 ? "missing value after " + flag : "unexpected argument " + flag;
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    auto bad = [&] {
      error = "bad value for " + flag + ": " + value;
      return std::nullopt;
    };
    if (flag == "--frames") {
      auto frames = ParseInt(value);
      if (!frames || *frames < 1) return bad();
      options.frames = *frames;
      framesGiven = true;
    } else if (flag == "--input") {
      options.inputFile = value;
    } else if (flag == "--trace") {
      options.traceFile = value;
    } else if (flag == "--trace-frames") {
      auto range = SplitAtColon(value);
      auto last = range ? ParseInt(range->second) : std::nullopt;
      if (!last || range->first < 1 || *last < range->first) return bad();
      options.traceFirst = range->first;
      options.traceLast = *last;
    } else if (flag == "--state") {
      options.stateFile = value;
    } else if (flag == "--state-at") {
      auto dump = SplitAtColon(value);
      if (!dump || dump->first < 1 || dump->second.empty()) return bad();
      options.stateDumps.push_back(*dump);
    } else if (flag == "--shot") {
      auto shot = SplitAtColon(value);
      if (!shot || shot->first < 1 || shot->second.empty()) return bad();
      options.shots.push_back(*shot);
    } else if (flag == "--data") {
      options.dataDirectory = value;
    } else if (flag == "--workdir") {
      options.workDirectory = value;
    } else if (flag == "--clock-start") {
      auto start = ParseInt(value);
      if (!start) return bad();
      options.clockStart = *start;
    } else if (flag == "--seed") {
      auto seed = ParseInt(value);
      if (!seed) return bad();
      options.seed = *seed;
    } else if (flag == "--soak") {
      auto seed = ParseInt(value);
      if (!seed || *seed < 0) return bad();
      options.soakSeed = *seed;
    } else if (flag == "--soak-from") {
      const size_t colon = value.rfind(':');
      if (colon == std::string::npos || colon == 0) return bad();
      options.inputFile = value.substr(0, colon);
      options.soakFromPoint = value.substr(colon + 1);
      const auto frame = ParseInt(options.soakFromPoint);
      if (!FindSoakPoint(options.soakFromPoint) && !(frame && *frame >= 1)) {
        error = "unknown soak point " + options.soakFromPoint + " (a frame, or one of " +
                SoakPointNames() + ")";
        return std::nullopt;
      }
    } else {
      error = "unknown argument " + flag;
      return std::nullopt;
    }
  }
  if (!options.soakFromPoint.empty() && !options.soakSeed) {
    error = "--soak-from needs --soak";
    return std::nullopt;
  }
  if (options.soakSeed && !options.inputFile.empty() && options.soakFromPoint.empty()) {
    error = "--soak plays its own input and takes no --input";
    return std::nullopt;
  }
  if (options.soakSeed && !framesGiven) options.frames = SOAK_DEFAULT_FRAMES;
  return options;
}

std::string FormatButtons(int padBits) {
  std::string names;
  for (const ButtonName& button : buttonNames) {
    if (button.padBit == 0 || (padBits & button.padBit) == 0) continue;
    if (!names.empty()) names += '+';
    names += button.name;
  }
  return names.empty() ? "-" : names;
}

std::optional<std::vector<headless::InputChange>> ParseInputScript(const std::string& text,
                                                                   std::string& error) {
  std::vector<headless::InputChange> changes;
  std::stringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (size_t comment = line.find('#'); comment != std::string::npos) line.resize(comment);
    std::stringstream words(line);
    std::string frameText, buttons, extra;
    if (!(words >> frameText)) continue;
    headless::InputChange change;
    auto frame = ParseInt(frameText);
    bool good = frame && *frame >= 1 && (words >> buttons) && !(words >> extra);
    if (good) {
      change.frame = *frame;
      good = ParseButtons(buttons, change);
    }
    if (!good) {
      error = "input script line " + std::to_string(number) + ": " + line;
      return std::nullopt;
    }
    changes.push_back(change);
  }
  return changes;
}

namespace {

// The input script the runner was given, empty without one; nothing once the problem is told.
std::optional<std::vector<headless::InputChange>> LoadInputScript(const std::string& path) {
  std::vector<headless::InputChange> script;
  if (!path.empty()) {
    std::string text, error;
    if (!ReadWholeFile(path, text)) {
      fprintf(stderr, "cannot read input script %s\n", path.c_str());
      return std::nullopt;
    }
    auto parsed = ParseInputScript(text, error);
    if (!parsed) {
      fprintf(stderr, "%s\n", error.c_str());
      return std::nullopt;
    }
    script = *parsed;
  }
  return script;
}

// The seeded player of a soak, where it begins, and what it has seen so far.
struct Soak {
  Soak(uint32_t seed, const std::string& fromPoint, int frames)
      : player(seed), point(FindSoakPoint(fromPoint)), frames(frames) {
    const auto frame = ParseInt(fromPoint);
    if (fromPoint.empty())
      startFrame = 0;
    else if (frame)
      startFrame = *frame;
  }
  bool Started() const { return startFrame.has_value(); }

  SoakPlayer player;
  const SoakPoint* point;
  int frames;                     // of the soak itself, from its start
  std::optional<int> startFrame;  // the run's frame after which the soak began
  SoakRecord record;
  int held = 0;
};

// Until the soak's point is reached the script plays; from the frame after it, the soak does,
// for its own number of frames.
void StartSoakAtItsPoint(Soak& soak, int frame) {
  if (!soak.point || !soak.point->Reached()) return;
  soak.startFrame = frame;
  headless::SetFrameLimit(frame + soak.frames);
}

void PlaySoakFrame(Soak& soak, int frame) {
  // As the window build does from its first frame on, so every picture is held from here
  // and memory after the first minute shows what play itself adds.
  if (frame == 1) kit::DecodeAllPictures();
  if (!soak.Started()) StartSoakAtItsPoint(soak, frame);
  if (!soak.Started() || frame < *soak.startFrame) return;
  const int soakFrame = frame - *soak.startFrame;
  if (soakFrame == 0) headless::CompositeOnlyForScreenshots(false);
  if (soakFrame > 0) RecordSoakFrame(soak.record, soakFrame, currentScene);
  if (soakFrame == soak.frames) soak.record.lastFrameResidentKb = ReadOwnStatusKb("VmRSS");
  // Only changes are passed on, so the soak itself hardly allocates while it measures. The first
  // hold also ends the script.
  int buttons = soak.player.NextButtons(currentScene);
  if (buttons != soak.held || soakFrame == 0) headless::Hold(buttons);
  soak.held = buttons;
}

// Reports the soak; a game that ended well still fails when its memory kept growing, and a soak
// whose point the script never reached fails as a bad command would.
int SoakStatus(const Soak& soak, uint32_t seed, double seconds, int status) {
  if (!soak.Started()) {
    fprintf(stderr, "the input script never reached the soak's point\n");
    return 2;
  }
  if (soak.point)
    fprintf(stderr, "soak: from %s, reached after frame %d\n", soak.point->name, *soak.startFrame);
  fputs(FormatSoakReport(soak.record, seed, seconds).c_str(), stderr);
  auto growth = GrowthAfterFirstMinuteKb(soak.record.residentSamplesKb);
  if (status == 0 && growth && *growth > SOAK_GROWTH_LIMIT_KB) return 1;
  return status;
}

// What the runner does at the end of every frame: the state dumps due then, and the soak's move.
struct FrameWatch {
  std::multimap<int, std::string> stateDumps;
  std::string unwrittenStateDump;
  std::optional<Soak> soak;
};

// The screenshots and the state dumps the options ask for, and the soak's player if it is one.
FrameWatch WatchFor(const RunnerOptions& options) {
  for (const auto& [frame, path] : options.shots)
    headless::AddScreenshot(frame, Absolute(path));
  // A soak is there to wear the whole game, drawing included, from where it begins; a replay
  // only needs its shots.
  headless::CompositeOnlyForScreenshots(!options.soakSeed || !options.soakFromPoint.empty());
  FrameWatch watch;
  for (const auto& [frame, path] : options.stateDumps)
    watch.stateDumps.emplace(frame, Absolute(path));
  if (options.soakSeed)
    watch.soak.emplace(static_cast<uint32_t>(*options.soakSeed), options.soakFromPoint,
                       options.frames);
  return watch;
}

void WatchFrame(FrameWatch& watch, int frame) {
  auto [first, last] = watch.stateDumps.equal_range(frame);
  for (auto dump = first; dump != last; ++dump) {
    if (!WriteStateDumpFile(dump->second) && watch.unwrittenStateDump.empty())
      watch.unwrittenStateDump = dump->second;
  }
  if (watch.soak) PlaySoakFrame(*watch.soak, frame);
}

// Enters the data and work directories and opens the trace; false once the problem is told.
bool EnterRunPlaces(const RunnerOptions& options, const std::string& traceFile, FILE*& trace) {
  if (!options.dataDirectory.empty()) kit::SetDataDirectory(Absolute(options.dataDirectory));
  if (!options.workDirectory.empty() && !kit::os::EnterFolder(options.workDirectory)) {
    fprintf(stderr, "cannot enter work directory %s\n", options.workDirectory.c_str());
    return false;
  }
  if (!traceFile.empty() && !(trace = OpenOutput(traceFile))) {
    fprintf(stderr, "cannot write trace %s\n", options.traceFile.c_str());
    return false;
  }
  return true;
}

// How long a run may go on after its script's last change before the soak's point counts as
// never reached: ten minutes of play.
constexpr int SOAK_POINT_REACH_FRAMES = 36000;

// The run's length: a soak lasts its frames from where it begins, which a named point fixes only
// once it is reached.
int FrameLimit(const RunnerOptions& options, const std::optional<Soak>& soak,
               const std::vector<headless::InputChange>& script) {
  if (!soak) return options.frames;
  if (soak->Started()) return *soak->startFrame + soak->frames;
  return (script.empty() ? 0 : script.back().frame) + SOAK_POINT_REACH_FRAMES;
}

// Hands the game its input, its clock, its length, its random numbers and the trace.
void SetUpGame(const RunnerOptions& options, std::vector<headless::InputChange> script,
               int frameLimit, FILE* trace) {
  headless::SetFrameLimit(frameLimit);
  headless::SetInputScript(std::move(script));
  headless::SetClockStart(options.clockStart);
  kit::SeedRandom(static_cast<uint32_t>(options.seed));
  kit::TraceTo(trace, options.traceFirst, options.traceLast);
}

// Closes the trace and writes the final state; false once a lost output is told.
bool FinishOutputs(const RunnerOptions& options, FILE* trace, const std::string& stateFile,
                   const std::string& unwrittenStateDump) {
  kit::TraceTo(nullptr, 1, 0);
  if (!CloseOutput(trace)) {
    fprintf(stderr, "cannot write trace %s\n", options.traceFile.c_str());
    return false;
  }
  if (!stateFile.empty() && !WriteStateDumpFile(stateFile)) {
    fprintf(stderr, "cannot write state %s\n", options.stateFile.c_str());
    return false;
  }
  if (!unwrittenStateDump.empty()) {
    fprintf(stderr, "cannot write state %s\n", unwrittenStateDump.c_str());
    return false;
  }
  if (!headless::UnwrittenScreenshot().empty()) {
    fprintf(stderr, "cannot write screenshot %s\n", headless::UnwrittenScreenshot().c_str());
    return false;
  }
  return true;
}

}  // namespace

int RunHeadless(const RunnerOptions& options) {
  headless::Reset();
  auto script = LoadInputScript(options.inputFile);
  if (!script) return 2;
  if (auto problem = FirstUnwritableOutput(options)) {
    fprintf(stderr, "%s\n", problem->c_str());
    return 2;
  }
  // Every path is taken from where the runner was started, before it enters the work directory.
  std::string traceFile = Absolute(options.traceFile);
  std::string stateFile = Absolute(options.stateFile);
  FrameWatch watch = WatchFor(options);
  headless::OnFrameEnd([&watch](int frame) { WatchFrame(watch, frame); });
  FILE* trace = nullptr;
  if (!EnterRunPlaces(options, traceFile, trace)) return 2;
  const int frameLimit = FrameLimit(options, watch.soak, *script);
  SetUpGame(options, std::move(*script), frameLimit, trace);

  auto started = std::chrono::steady_clock::now();
  int status = GameMain();
  std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  // The hook refers to this function's locals; no later frame may reach it.
  headless::OnFrameEnd(nullptr);

  if (!FinishOutputs(options, trace, stateFile, watch.unwrittenStateDump)) return 2;
  if (watch.soak) return SoakStatus(*watch.soak, *options.soakSeed, seconds.count(), status);
  return status;
}
