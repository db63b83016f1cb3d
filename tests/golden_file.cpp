/*
 * Replays the game with a fixed seed and clock and holds the result against a recorded golden
 * file. The runner's trace flows through a named pipe into a reader thread, which keeps one digest
 * for each block of 60 frames, so the trace itself is never stored. The digests, the run's
 * parameters and the final state dump form the record that is either written out as the new golden
 * file or compared with the old one. Writing and reading share one text layout, so a change to
 * either needs the same change in the other.
 */
#include "tests/golden_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <string_view>

#include "tests/digest.h"

namespace {

constexpr int SEED = 0;
constexpr int CLOCK_START = 0;

// Not among the recorded parameters: after a change here, old golden files fail on their trace
// digests and have to be recorded again.
constexpr int BLOCK_FRAMES = 60;

// Only the exact value 1 turns recording on; an unset variable or any other text leaves the
// comparison in force.
bool Regenerating() {
  const char* flag = std::getenv("VELMORA_REGENERATE_GOLDEN");
  return flag && std::string_view(flag) == "1";
}

std::vector<std::string> Parameters(int frames, const std::string& save) {
  return {"frames " + std::to_string(frames), "seed " + std::to_string(SEED),
          "clock-start " + std::to_string(CLOCK_START), "save " + save};
}

// The trace is read a line at a time: a long replay's runs to a gigabyte and more.
std::vector<uint64_t> BlockDigests(const std::filesystem::path& trace, int frames) {
  // Rounds up so that a last, shorter block gets its digest too: 150 frames make (150 + 59) / 60 =
  // 3 blocks.
  std::vector<uint64_t> digests((frames + BLOCK_FRAMES - 1) / BLOCK_FRAMES, DIGEST_START);
  std::ifstream in(trace, std::ios::binary);
  size_t block = 0;
  for (std::string line; std::getline(in, line);) {
    // Frames count from 1, so frame 60 still falls in block 0 and frame 61 opens block 1. Lines
    // without this heading stay in the block of the frame above them.
    if (line.rfind("frame ", 0) == 0) block = (std::stoi(line.substr(6)) - 1) / BLOCK_FRAMES;
    // A trace that runs past the requested frames gets extra blocks, which the comparison then
    // reports as a different count.
    if (block >= digests.size()) digests.resize(block + 1, DIGEST_START);
    AddToDigest(digests[block], line);
    // getline drops the line break, so it is added back, except after a last line that had none.
    // The digest thus covers the trace's exact bytes.
    if (!in.eof()) AddToDigest(digests[block], "\n");
  }
  return digests;
}

// Once the runner has ended, lets the reader of its trace pipe reach the end of its input even
// when the runner never opened the pipe (a reader waits in its open for a writer): a writer
// opened and closed again gives it that end, and leaves a reader that has its input alone.
std::vector<uint64_t> DigestsOnceTheRunnerEnded(std::future<std::vector<uint64_t>>& digests,
                                                const std::filesystem::path& pipe) {
  while (digests.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    // Without O_NONBLOCK this open would wait for a reader. With it, the call fails at once when
    // the pipe has none, and the loop tries again after the next 100 ms.
    int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer != -1) close(writer);
  }
  return digests.get();
}

std::string DigestText(uint64_t digest) {
  // Room for "0x", 16 digits and the terminating zero.
  char text[19];
  snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(digest));
  return text;
}

// Block 2 of a run of 150 frames gives "121..150", the end being cut to the run's length.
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
  // The dump goes last and unchanged because it may hold any line; the reader takes everything
  // after "state" as the dump.
  out << "state\n" << record.stateDump;
  ASSERT_TRUE(out.flush()) << "cannot write " << file;
}

ReplayRecord ReadGolden(const std::filesystem::path& file) {
  ReplayRecord record;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line) && line != "state";) {
    if (line.rfind("trace ", 0) == 0) {
      // Only the last word is read back. The frame range before it is there for people and is not
      // compared.
      record.blockDigests.push_back(std::stoull(line.substr(line.rfind(' ') + 1), nullptr, 16));
    } else {
      record.parameters.push_back(line);
    }
  }
  record.stateDump.assign(std::istreambuf_iterator<char>(in), {});
  return record;
}

void ExpectSameTrace(const ReplayRecord& golden, const ReplayRecord& now, int frames) {
  // Has to stop here on a mismatch, since the loop indexes both lists by the same block. It leaves
  // only this function, so the state dumps are still compared.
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

}  // namespace

PinnedRun RunPinned(int frames, const std::string& save, std::vector<std::string> arguments) {
  TempFolder scratch;
  std::filesystem::path trace = scratch.path() / "trace";
  if (mkfifo(trace.c_str(), 0600) != 0) {
    ADD_FAILURE() << "cannot make the pipe " << trace << ": " << strerror(errno);
    return {{-1, {}, {}, {}}, {}};
  }
  // The reader has to run on its own thread before the runner starts, because a pipe holds little
  // and the runner would block with nobody emptying it. A deferred task would also never become
  // ready in the wait loop of DigestsOnceTheRunnerEnded.
  std::future<std::vector<uint64_t>> digests =
      std::async(std::launch::async, BlockDigests, trace, frames);
  arguments.insert(arguments.end(),
                   {"--frames", std::to_string(frames), "--seed", std::to_string(SEED),
                    "--clock-start", std::to_string(CLOCK_START), "--trace", "-"});
  // Through the runner's standard output: a runner under node writes to a named pipe only
  // as to a file, at positions, which a pipe refuses.
  RunnerRun run = RunRunner(arguments, trace);
  ReplayRecord record{Parameters(frames, save), DigestsOnceTheRunnerEnded(digests, trace),
                      run.stateDump};
  return {run, record};
}

void ExpectMatchesGolden(const std::filesystem::path& goldenFile, const ReplayRecord& now,
                         int frames) {
  if (Regenerating()) {
    WriteGolden(goldenFile, now, frames);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(goldenFile))
      << goldenFile << " is missing; scripts/regenerate-golden.sh records it";
  ReplayRecord golden = ReadGolden(goldenFile);
  // Checked first, since a run of another length or save would differ in its trace for that reason
  // alone.
  ASSERT_EQ(now.parameters, golden.parameters) << "the golden file was recorded with other ones";
  ExpectSameTrace(golden, now, frames);
  ExpectSameState(golden, now);
}
