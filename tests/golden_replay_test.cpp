// Golden replays: whole scripted runs of the game through the headless runner, each pinned by a
// digest of its trace for every 60 frames and by its final state dump, so that every step of
// reshaping the code can show it changed nothing a player could see. The golden files are
// written only by scripts/regenerate-golden.sh, which sets VELMORA_REGENERATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/kit_fixture.h"

namespace {

struct Replay {
  const char* name;  // plays tests/golden/NAME.input against tests/golden/NAME.golden
  int frames;
  bool startsFromFixtureSave;  // the work folder holds tests/fixtures/eeefff.vm
};

void PrintTo(const Replay& replay, std::ostream* out) { *out << replay.name; }

// Each as short as its scenario allows.
const Replay replays[] = {
    {"title_cycle", 3660, false},           // the cycle restarts on frame 3602
    {"new_game", 9264, false},              // the field from frame 9200
    {"continue_to_save_point", 660, true},  // on the save point from frame 635
    {"game_over", 5700, true},              // the title again from frame 5673
};

// Given to the runner rather than left to its defaults, so a golden file names all it was
// recorded with.
constexpr int SEED = 0;
constexpr int CLOCK_START = 0;

constexpr int BLOCK_FRAMES = 60;
constexpr uint64_t FNV_OFFSET_BASIS = 0xcbf29ce484222325;
constexpr uint64_t FNV_PRIME = 0x100000001b3;

const std::filesystem::path GOLDEN_FOLDER = VELMORA_SOURCE_DIR "/tests/golden";
const std::filesystem::path FIXTURE_SAVE = VELMORA_SOURCE_DIR "/tests/fixtures/eeefff.vm";

// What a golden file holds: the run's parameters, one trace digest per block of 60 frames from
// frame 1, and the state dump as the runner wrote it.
struct ReplayRecord {
  std::vector<std::string> parameters;
  std::vector<uint64_t> blockDigests;
  std::string stateDump;
};

bool Regenerating() {
  const char* flag = std::getenv("VELMORA_REGENERATE_GOLDEN");
  return flag && std::string_view(flag) == "1";
}

std::vector<std::string> Parameters(const Replay& replay) {
  return {"frames " + std::to_string(replay.frames), "seed " + std::to_string(SEED),
          "clock-start " + std::to_string(CLOCK_START),
          replay.startsFromFixtureSave ? "save tests/fixtures/eeefff.vm" : "save none"};
}

void AddFnv1a(uint64_t& digest, std::string_view bytes) {
  for (unsigned char byte : bytes) {
    digest ^= byte;
    digest *= FNV_PRIME;
  }
}

// The trace is read a line at a time: a long replay's runs to a hundred megabytes and more.
std::vector<uint64_t> BlockDigests(const std::filesystem::path& trace, int frames) {
  std::vector<uint64_t> digests((frames + BLOCK_FRAMES - 1) / BLOCK_FRAMES, FNV_OFFSET_BASIS);
  std::ifstream in(trace, std::ios::binary);
  size_t block = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("frame ", 0) == 0) block = (std::stoi(line.substr(6)) - 1) / BLOCK_FRAMES;
    if (block >= digests.size()) digests.resize(block + 1, FNV_OFFSET_BASIS);
    AddFnv1a(digests[block], line);
    if (!in.eof()) AddFnv1a(digests[block], "\n");
  }
  return digests;
}

std::string DigestText(uint64_t digest) {
  char text[19];
  snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(digest));
  return text;
}

std::string FrameRange(size_t block, int frames) {
  int first = static_cast<int>(block) * BLOCK_FRAMES + 1;
  return std::to_string(first) + ".." + std::to_string(std::min(first + BLOCK_FRAMES - 1, frames));
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

void WriteGolden(const std::filesystem::path& file, const ReplayRecord& record, int frames) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& parameter : record.parameters)
    out << parameter << "\n";
  for (size_t block = 0; block < record.blockDigests.size(); ++block) {
    out << "trace " << FrameRange(block, frames) << " " << DigestText(record.blockDigests[block])
        << "\n";
  }
  out << "state\n" << record.stateDump;
  ASSERT_TRUE(out.flush()) << "cannot write " << file;
}

ReplayRecord ReadGolden(const std::filesystem::path& file) {
  ReplayRecord record;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line) && line != "state";) {
    if (line.rfind("trace ", 0) == 0) {
      record.blockDigests.push_back(std::stoull(line.substr(line.rfind(' ') + 1), nullptr, 16));
    } else {
      record.parameters.push_back(line);
    }
  }
  record.stateDump.assign(std::istreambuf_iterator<char>(in), {});
  return record;
}

void ExpectSameTrace(const ReplayRecord& golden, const ReplayRecord& now, int frames) {
  ASSERT_EQ(now.blockDigests.size(), golden.blockDigests.size()) << "blocks of 60 frames traced";
  for (size_t block = 0; block < now.blockDigests.size(); ++block) {
    if (now.blockDigests[block] == golden.blockDigests[block]) continue;
    ADD_FAILURE() << "the trace first differs in frames " << FrameRange(block, frames)
                  << ": golden " << DigestText(golden.blockDigests[block]) << ", now "
                  << DigestText(now.blockDigests[block]);
    return;
  }
}

void ExpectSameState(const ReplayRecord& golden, const ReplayRecord& now) {
  std::vector<std::string> goldenLines = Lines(golden.stateDump);
  std::vector<std::string> nowLines = Lines(now.stateDump);
  for (size_t i = 0; i < std::max(goldenLines.size(), nowLines.size()); ++i) {
    std::string expected = i < goldenLines.size() ? goldenLines[i] : "(end of dump)";
    std::string actual = i < nowLines.size() ? nowLines[i] : "(end of dump)";
    if (expected == actual) continue;
    ADD_FAILURE() << "the state dump first differs on line " << i + 1 << ": golden \"" << expected
                  << "\", now \"" << actual << "\"";
    return;
  }
}

class GoldenReplay : public ::testing::TestWithParam<Replay> {};

TEST_P(GoldenReplay, MatchesItsGoldenFile) {
  const Replay& replay = GetParam();
  TempFolder work;
  if (replay.startsFromFixtureSave) {
    std::filesystem::copy_file(FIXTURE_SAVE, work.path() / "eeefff.vm");
  }
  std::filesystem::path trace = work.path() / "trace.txt";
  RunnerRun run = RunRunner({"--frames", std::to_string(replay.frames), "--seed",
                             std::to_string(SEED), "--clock-start", std::to_string(CLOCK_START),
                             "--input", (GOLDEN_FOLDER / replay.name).string() + ".input",
                             "--workdir", work.path().string(), "--trace", trace.string()});
  ASSERT_EQ(run.status, 0);
  ReplayRecord now{Parameters(replay), BlockDigests(trace, replay.frames), run.stateDump};

  std::filesystem::path goldenFile = (GOLDEN_FOLDER / replay.name).string() + ".golden";
  if (Regenerating()) {
    WriteGolden(goldenFile, now, replay.frames);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(goldenFile))
      << goldenFile << " is missing; scripts/regenerate-golden.sh records it";
  ReplayRecord golden = ReadGolden(goldenFile);
  ASSERT_EQ(now.parameters, golden.parameters) << "the golden file was recorded with other ones";
  ExpectSameTrace(golden, now, replay.frames);
  ExpectSameState(golden, now);
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenReplay, ::testing::ValuesIn(replays),
                         [](const ::testing::TestParamInfo<Replay>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
